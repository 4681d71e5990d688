/*
 * Shows the data menu and runs the two flows its buttons start. The menu's handle is given this
 * controller as its callback target, so button presses come back here and each starts a detached
 * coroutine. The reset flow first asks its questions through the reset flow controller; only a yes
 * hooks the save's removal to the disposal of the game context and then restarts that context. The
 * delete-account flow just shows a screen and waits for it.
 */
#include "Quillmoor/AccountManagement/AccountManagementController.h"

#include <stdexcept>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Core/Subscription.h"
#include "Quillmoor/AccountManagement/IAccountSaveResetFlowController.h"
#include "Quillmoor/AccountManagement/IGameContextRestarter.h"
#include "Quillmoor/GameSave/Serialization/IPlayerSaveDeviceStorageController.h"
#include "Quillmoor/Settings/UI/AccountManagementDeleteAccountUIHandle.h"
#include "Quillmoor/Settings/UI/AccountManagementDeleteAccountUIRoot.h"
#include "Quillmoor/Settings/UI/AccountManagementUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::AccountManagement {

using namespace Settings::UI;

// The token is optional: a null pointer becomes a default CancellationToken. The four services are
// required.
AccountManagementController::AccountManagementController(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<IGameContextRestarter> applicationContextController,
    std::shared_ptr<IAccountSaveResetFlowController> accountSaveResetFlowController,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
    std::shared_ptr<GameSave::Serialization::IPlayerSaveDeviceStorageController>
        playerSaveDeviceStorageController)
    : uiRootController_(std::move(uiRootController)),
      applicationContextController_(std::move(applicationContextController)),
      accountSaveResetFlowController_(std::move(accountSaveResetFlowController)),
      cancellationToken_(cancellationToken ? *cancellationToken : Platform::Async::CancellationToken()),
      playerSaveDeviceStorageController_(std::move(playerSaveDeviceStorageController)) {
    // The members are tested, not the parameters, which are already empty after the moves above.
    if (!uiRootController_ || !applicationContextController_ || !accountSaveResetFlowController_ ||
        !playerSaveDeviceStorageController_) {
        throw std::invalid_argument("AccountManagementController is missing a service");
    }
}

Platform::Async::Task<> AccountManagementController::ShowDataMenu(Platform::Async::CancellationToken ct) {
    // shared_from_this() throws std::bad_weak_ptr unless a shared_ptr already owns this
    // controller, so it cannot live on the stack or as a plain member.
    const auto handle = uiRootController_->ShowUI<AccountManagementUIRoot>(
        std::make_shared<AccountManagementUIHandle>(shared_from_this()), std::move(ct), {}, true);
    return handle->OnComplete();
}

void AccountManagementController::OnResetConfirm() {
    Platform::Async::Forget(RunResetFlow());
}

void AccountManagementController::OnDeleteAccount() {
    Platform::Async::Forget(RunDeleteAccountFlow());
}

Platform::Async::Task<> AccountManagementController::RunResetFlow() {
    // Held by the flow, which outlives the game context it resets.
    const auto storage = playerSaveDeviceStorageController_;
    const auto context = applicationContextController_;
    const auto flow = accountSaveResetFlowController_->ShowSaveGameResetFlow(cancellationToken_);
    // After this suspension only locals are used, since the controller may be destroyed along with
    // the game context; reading a member below would risk a dangling `this`.
    const bool confirmed = co_await flow;
    if (!confirmed) {
        co_return;
    }
    // The save goes once the old game context is gone and before the new one is built: until then the
    // old game still reads and writes its save, and would put a blank one back.
    const Platform::Subscription removeWhenGone =
        context->OnGameContextDisposed().Subscribe([storage] { storage->RemoveSave(); });
    // Restart comes after the subscription because the disposal event is raised during it.
    // Awaiting it keeps removeWhenGone alive in the coroutine frame until the restart has
    // finished.
    const auto restart = context->Restart();
    co_await restart;
}

// Deletes nothing itself: it completes when the screen's handle does.
Platform::Async::Task<> AccountManagementController::RunDeleteAccountFlow() {
    const auto handle = uiRootController_->ShowUI<AccountManagementDeleteAccountUIRoot>(
        std::make_shared<AccountManagementDeleteAccountUIHandle>(), cancellationToken_, {}, true);
    const auto closed = handle->OnComplete();
    co_await closed;
}

}  // namespace Tarnwick::Quillmoor::AccountManagement
