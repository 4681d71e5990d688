#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/AccountManagement/IAccountManagementController.h"
#include "Quillmoor/Settings/UI/AccountManagementUIHandle.h"

namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::GameSave::Serialization {
class IPlayerSaveDeviceStorageController;
}

namespace Tarnwick::Quillmoor::AccountManagement {

class IAccountSaveResetFlowController;
class IGameContextRestarter;

// The data menu and what its buttons start. A confirmed reset rebuilds the game context and drops the save
// on this device between the old context's end and the new one's start, so the game starts over from a new
// save; the cloud copy and the server account are left alone. The flows run on the game context's token
// and are not awaited: a failure ends its flow.
class AccountManagementController final : public IAccountManagementController,
                                          public Settings::UI::AccountManagementUIHandle::ICallbacks,
                                          public std::enable_shared_from_this<AccountManagementController> {
public:
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController, IGameContextRestarter,
                                        IAccountSaveResetFlowController, Platform::Async::CancellationToken,
                                        GameSave::Serialization::IPlayerSaveDeviceStorageController>;
    using Interfaces = Platform::Di::Interfaces<IAccountManagementController>;

    AccountManagementController(
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
        std::shared_ptr<IGameContextRestarter> applicationContextController,
        std::shared_ptr<IAccountSaveResetFlowController> accountSaveResetFlowController,
        std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
        std::shared_ptr<GameSave::Serialization::IPlayerSaveDeviceStorageController>
            playerSaveDeviceStorageController);

    [[nodiscard]] Platform::Async::Task<> ShowDataMenu(Platform::Async::CancellationToken ct) override;

    // The reset flow, not awaited; the menu stays open underneath.
    void OnResetConfirm() override;
    // The delete-account information, not awaited.
    void OnDeleteAccount() override;

    // The flows the buttons start, as tasks.
    [[nodiscard]] Platform::Async::Task<> RunResetFlow();
    [[nodiscard]] Platform::Async::Task<> RunDeleteAccountFlow();

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<IGameContextRestarter> applicationContextController_;
    std::shared_ptr<IAccountSaveResetFlowController> accountSaveResetFlowController_;
    Platform::Async::CancellationToken cancellationToken_;
    std::shared_ptr<GameSave::Serialization::IPlayerSaveDeviceStorageController>
        playerSaveDeviceStorageController_;
};

}  // namespace Tarnwick::Quillmoor::AccountManagement
