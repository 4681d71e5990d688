#pragma once

#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"
#include "Quillmoor/Vault/Cheats/IVaultDebugControl.h"

namespace Platform::Ui {
class Button;
class Text;
class Toggle;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Vault {

// The saved vault's status line with its refresh, the force-enable switch of the preferences, and a button
// for each action of the control; the status is read again after every action and when the view is shown,
// never on a timer.
class VaultDebugControlView final : public DebugSystem::DebugControlViewBase<IVaultDebugControl> {
public:
    // The view's template in the asset catalogue.
    static constexpr const char* TemplateKey = "DebugControlViews/VaultDebugControl.prefab";

    VaultDebugControlView() = default;
    VaultDebugControlView(const VaultDebugControlView&) = default;

    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Text> StatusText;
    Platform::Engine::ObjectRef<Platform::Ui::Button> UpdateButton;
    Platform::Engine::ObjectRef<Platform::Ui::Toggle> ForceEnableToggle;
    Platform::Engine::ObjectRef<Platform::Ui::Button> StartNewVaultButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> SetFinishInOneMinuteButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> SetEndCooldownInOneMinuteButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> SetJustBeforeMinTargetButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> SetMinTargetReachedButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> SetJustBeforeMaxTargetButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> SetMaxTargetReachedButton;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetUp();
    void Refresh();
    // A click on the button runs the action on the control, then refreshes the status.
    void OnClick(Platform::Ui::Button* button, void (IVaultDebugControl::*action)());

    Platform::Engine::RuntimeOnly<bool> setUp_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> listeners_;
};

}  // namespace Tarnwick::Quillmoor::Vault
