#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::AccountManagement {

// The two questions before the save on this device is thrown away: a warning, then a typed confirmation.
class IAccountSaveResetFlowController {
public:
    virtual ~IAccountSaveResetFlowController() = default;

    // True only when the player went through both screens with their confirm buttons.
    [[nodiscard]] virtual Platform::Async::Task<bool> ShowSaveGameResetFlow(
        Platform::Async::CancellationToken ct) = 0;

protected:
    IAccountSaveResetFlowController() = default;
    IAccountSaveResetFlowController(const IAccountSaveResetFlowController&) = default;
    IAccountSaveResetFlowController& operator=(const IAccountSaveResetFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::AccountManagement
