#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::PlayerProfile {

class PlayerProfilePresenter;

// The player's own profile card, editable; closes by its close button, the background or back. Without a
// profile sub-save only the close button and the background show.
class PlayerProfileUIRoot final : public Tarnwick::UI::UIRootBase<PlayerProfileUIHandle> {
public:
    static constexpr std::string_view TypeName = "PlayerProfileUIRoot";

    PlayerProfileUIRoot() = default;
    PlayerProfileUIRoot(const PlayerProfileUIRoot&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<PlayerProfile::PlayerProfilePresenter> PlayerProfilePresenter;

    // "UIRoots/PlayerProfileUIRoot.prefab".
    static void RegisterTemplate();

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
