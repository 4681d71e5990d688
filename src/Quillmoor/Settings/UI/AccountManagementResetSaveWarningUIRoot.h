#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveWarningResult.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveWarningUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
}

namespace Tarnwick::Quillmoor::Settings::UI {

// Warns that a reset loses everything on this device. Only OK goes on; cancel, close, the background
// and back answer no.
class AccountManagementResetSaveWarningUIRoot final
    : public ::Tarnwick::UI::UIRootWithResultBase<AccountManagementResetSaveWarningUIHandle,
                                                  AccountManagementResetSaveWarningResult> {
public:
    using Result = AccountManagementResetSaveWarningResult;

    static constexpr std::string_view TypeName = "AccountManagementResetSaveWarningUIRoot";

    AccountManagementResetSaveWarningUIRoot() = default;
    AccountManagementResetSaveWarningUIRoot(const AccountManagementResetSaveWarningUIRoot&) = default;

    // "UIRoots/AccountManagementResetSaveWarningUIRoot.prefab".
    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> OkButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CancelButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;

protected:
    void Init() override {}
    [[nodiscard]] Platform::Async::Task<Result> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    // Back is the close button.
    void HandleAndroidBackButtonPressed() override;
};

}  // namespace Tarnwick::Quillmoor::Settings::UI
