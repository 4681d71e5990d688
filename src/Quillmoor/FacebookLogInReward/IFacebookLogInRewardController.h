#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::FacebookLogInReward {

// The reward for the first social log-in.
class IFacebookLogInRewardController {
public:
    virtual ~IFacebookLogInRewardController() = default;

    virtual Platform::Async::Task<> TryClaimRewardDuringStartup(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::FacebookLogInReward
