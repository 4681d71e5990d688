#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector3.h"
#include "Quillmoor/Board/IItemManager.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

namespace Tarnwick::Quillmoor::Gifts {

// The main screen's holder of received gifts: a glow while gifts wait and the icon of the next one.
class GiftHolderPresenter : public Platform::Engine::Component {
public:
    // The holder at the bottom right of `parent` (the main canvas), under the board: a tap collects the
    // next gift. It has a glow and a parent for the gift's icon.
    static GiftHolderPresenter& Build(Platform::Engine::Transform& parent);

    // The board whose gift box a tap empties; a tap before the set-up does nothing.
    void Setup(std::shared_ptr<Board::IItemManager> itemManager);
    using InjectMethod =
        Platform::Di::InjectMethod<&GiftHolderPresenter::Setup, Platform::Di::Optional<Board::IItemManager>>;
    // The next gift onto the board.
    void Collect();

    // Number of waiting gifts last handed over.
    int32_t giftsCount = 0;
    Platform::Engine::GameObject* GiftGlow = nullptr;
    // Where the gift icon goes; the holder's own transform when not set.
    Platform::Engine::Transform* iconsParent = nullptr;

    // Shows or hides the holder.
    void SetActive(bool active);
    void SetGiftsCount(int32_t count);
    [[nodiscard]] Platform::Engine::Transform& ItemsParent();
    // Where collected gifts fly from, in the board's world units.
    [[nodiscard]] Platform::Engine::Vector3 Position() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The glow shows exactly while the holder is on screen with gifts waiting.
    void RefreshGlow();

    std::shared_ptr<Board::IItemManager> itemManager_;
};

}  // namespace Tarnwick::Quillmoor::Gifts
