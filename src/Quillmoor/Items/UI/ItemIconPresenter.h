#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IPlayerResourceProvider;
}
namespace Tarnwick::Quillmoor::UI {
class IInfoManager;
}

namespace Tarnwick::Quillmoor::Items::UI {

// One wanted item or resource with its amount and a check mark once the player has it.
class ItemIconPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> checkMark;
    // Where the icons are made.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> iconHolder;
    Platform::Engine::ObjectRef<Platform::Ui::Text> amountText;
    Platform::Engine::ObjectRef<Platform::Ui::Image> emptyImageTemplate;

    // Null clears the icon. With `chainButton` a tap on it opens the item's chain screen.
    void LoadItem(std::shared_ptr<const Gameplay::Data::ItemData> itemData, bool chainButton,
                  bool showCheckmark);
    // A legacy resource id (0 experience, 1 energy, 2 coins, 3 gems, 4 bingo balls) and the amount wanted.
    void LoadResource(int32_t resourceId, int32_t amount);
    virtual void UpdateVisualisation(Platform::Ui::Image& image);
    [[nodiscard]] Platform::Ui::SpritePtr ResolveIcon(int32_t resourceId) const;
    [[nodiscard]] int32_t GetResourceAmount(int32_t resourceId) const;
    [[nodiscard]] bool HasEnoughResource(int32_t resourceId, int32_t amount) const;
    // Also draws it on top of the icons.
    void SetCheckmark(bool on);
    void Clear();

    [[nodiscard]] const std::shared_ptr<const Gameplay::Data::ItemData>& ItemData() const {
        return itemData_;
    }
    [[nodiscard]] const Tarnwick::Common::Option<int32_t>& resource() const { return resource_; }
    // The current game context's balances; null outside one.
    [[nodiscard]] static std::shared_ptr<PlayerResources::IPlayerResourceProvider> ResourceProvider();

private:
    // The current game context's main screen, which draws the item pictures; null outside one.
    [[nodiscard]] static std::shared_ptr<Quillmoor::UI::IInfoManager> MainScreen();

    std::shared_ptr<const Gameplay::Data::ItemData> itemData_;
    Tarnwick::Common::Option<int32_t> resource_;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
