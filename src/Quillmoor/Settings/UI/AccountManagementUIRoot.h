#pragma once

#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Settings/UI/AccountManagementUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::Settings::UI {

// The data menu. Reset and delete-account call the listener and leave the menu open under the screens
// they lead to; close, "keep playing" (ResetCancelButton), the background and back end it.
class AccountManagementUIRoot final : public ::Tarnwick::UI::UIRootBase<AccountManagementUIHandle> {
public:
    static constexpr std::string_view TypeName = "AccountManagementUIRoot";

    AccountManagementUIRoot() = default;
    AccountManagementUIRoot(const AccountManagementUIRoot&) = default;

    // "UIRoots/AccountManagementUIRoot.prefab".
    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ResetButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ResetCancelButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> DeleteAccountButton;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    // Back is the close button.
    void HandleAndroidBackButtonPressed() override;

private:
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> subscriptions_;
};

}  // namespace Tarnwick::Quillmoor::Settings::UI
