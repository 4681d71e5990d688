#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::AccountManagement {

// The settings screen's data menu: start over on this device, or learn how to have the account deleted.
class IAccountManagementController {
public:
    virtual ~IAccountManagementController() = default;

    // Shows the data menu; completes when the player closes it.
    [[nodiscard]] virtual Platform::Async::Task<> ShowDataMenu(Platform::Async::CancellationToken ct) = 0;

protected:
    IAccountManagementController() = default;
    IAccountManagementController(const IAccountManagementController&) = default;
    IAccountManagementController& operator=(const IAccountManagementController&) = default;
};

}  // namespace Tarnwick::Quillmoor::AccountManagement
