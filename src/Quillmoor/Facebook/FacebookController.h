#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Facebook/IFacebookController.h"

namespace Tarnwick::Quillmoor::Facebook {

// Stands in for the social network until it is built: nobody is ever logged in.
class FacebookController final : public IFacebookController {
public:
    using Interfaces = Platform::Di::Interfaces<IFacebookController>;

    [[nodiscard]] bool IsLoggedIn() const override { return false; }
    [[nodiscard]] Platform::Async::Task<> ShowLogInFlow(Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] Platform::Async::Task<> LogOut(Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
};

}  // namespace Tarnwick::Quillmoor::Facebook
