/*
 * Asks the player two questions in sequence and turns the answers into one bool. Each screen is
 * shown with a fresh handle, whose result task suspends the coroutine until that screen has an
 * answer. Nothing is reset here; acting on a true result is left to the caller.
 */
#include "Quillmoor/AccountManagement/AccountSaveResetFlowController.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Settings/UI/AccountManagementResetSaveConfirmationUIHandle.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveConfirmationUIRoot.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveWarningUIHandle.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveWarningUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::AccountManagement {

using namespace Settings::UI;

AccountSaveResetFlowController::AccountSaveResetFlowController(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController)
    : uiRootController_(std::move(uiRootController)) {
    if (!uiRootController_) {
        throw std::invalid_argument("AccountSaveResetFlowController needs the screen controller");
    }
}

Platform::Async::Task<bool> AccountSaveResetFlowController::ShowSaveGameResetFlow(
    Platform::Async::CancellationToken ct) {
    // Held by the flow: the controller may go with the game context while a screen is open.
    const auto screens = uiRootController_;
    // The token is copied, not moved, because the confirmation screen below needs it too.
    const auto warning = screens->ShowUI<AccountManagementResetSaveWarningUIRoot>(
        std::make_shared<AccountManagementResetSaveWarningUIHandle>(), ct, {}, true);
    const auto warningResult = warning->OnResult();
    const AccountManagementResetSaveWarningResult warned = co_await warningResult;
    // Declining the warning ends the flow with false before the confirmation screen is created.
    if (!warned.Proceed) {
        co_return false;
    }
    const auto confirmation = screens->ShowUI<AccountManagementResetSaveConfirmationUIRoot>(
        std::make_shared<AccountManagementResetSaveConfirmationUIHandle>(), ct, {}, true);
    const auto confirmationResult = confirmation->OnResult();
    const AccountManagementResetSaveConfirmationUIResult confirmed = co_await confirmationResult;
    // Reached only after Proceed was true, so ResetSave alone decides: Proceed true with ResetSave
    // false still gives false.
    co_return confirmed.ResetSave;
}

}  // namespace Tarnwick::Quillmoor::AccountManagement
