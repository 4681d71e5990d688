#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/AccountManagement/IAccountSaveResetFlowController.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::AccountManagement {

// The warning, then the typed confirmation; the confirmation is shown only when the warning went on.
class AccountSaveResetFlowController final : public IAccountSaveResetFlowController {
public:
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController>;
    using Interfaces = Platform::Di::Interfaces<IAccountSaveResetFlowController>;

    explicit AccountSaveResetFlowController(
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController);

    [[nodiscard]] Platform::Async::Task<bool> ShowSaveGameResetFlow(
        Platform::Async::CancellationToken ct) override;

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
};

}  // namespace Tarnwick::Quillmoor::AccountManagement
