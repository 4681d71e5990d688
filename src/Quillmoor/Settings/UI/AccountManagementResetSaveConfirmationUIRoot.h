#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveConfirmationUIHandle.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveConfirmationUIResult.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
class InputField;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Settings::UI {

// The last question before a reset: OK works only while the field holds exactly ConfirmationWord (case
// and spaces count). Only OK resets; cancel, close, the background and back answer no.
class AccountManagementResetSaveConfirmationUIRoot final
    : public ::Tarnwick::UI::UIRootWithResultBase<AccountManagementResetSaveConfirmationUIHandle,
                                                  AccountManagementResetSaveConfirmationUIResult> {
public:
    using Result = AccountManagementResetSaveConfirmationUIResult;

    static constexpr std::string_view TypeName = "AccountManagementResetSaveConfirmationUIRoot";
    static constexpr std::string_view ConfirmationWord = "DELETE";

    AccountManagementResetSaveConfirmationUIRoot() = default;
    AccountManagementResetSaveConfirmationUIRoot(const AccountManagementResetSaveConfirmationUIRoot&) =
        default;

    // "UIRoots/AccountManagementResetSaveConfirmationUIRoot.prefab".
    static void RegisterTemplate();

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> OkButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CancelButton;
    Platform::Engine::ObjectRef<Platform::Ui::InputField> InputField;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<Result> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    // Back is the close button.
    void HandleAndroidBackButtonPressed() override;

private:
    // Until `ct` is cancelled, OK follows the field's text.
    [[nodiscard]] Platform::Async::Task<> ListenToInputField(Platform::Async::CancellationToken ct);
};

}  // namespace Tarnwick::Quillmoor::Settings::UI
