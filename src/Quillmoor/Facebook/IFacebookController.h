#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Facebook {

// The social network's login and friends.
class IFacebookController {
public:
    virtual ~IFacebookController() = default;

    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    // The connect screen and the log-in; completes when the player is in or gave up.
    [[nodiscard]] virtual Platform::Async::Task<> ShowLogInFlow(Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual Platform::Async::Task<> LogOut(Platform::Async::CancellationToken ct) = 0;

protected:
    IFacebookController() = default;
    IFacebookController(const IFacebookController&) = default;
    IFacebookController& operator=(const IFacebookController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Facebook
