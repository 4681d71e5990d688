#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Settings/UI/AccountManagementDeleteAccountUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::Settings::UI {

// Tells the player how to ask for the account's deletion; it changes nothing. OK, close, the background
// and back end it.
class AccountManagementDeleteAccountUIRoot final
    : public ::Tarnwick::UI::UIRootBase<AccountManagementDeleteAccountUIHandle> {
public:
    static constexpr std::string_view TypeName = "AccountManagementDeleteAccountUIRoot";

    AccountManagementDeleteAccountUIRoot() = default;
    AccountManagementDeleteAccountUIRoot(const AccountManagementDeleteAccountUIRoot&) = default;

    // "UIRoots/AccountManagementDeleteAccountUIRoot.prefab".
    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> OkButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;

protected:
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    // Back is the close button.
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Settings::UI
