#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Facebook/IFacebookLogInRewardController.h"

namespace Tarnwick::Quillmoor::Facebook {
// Stands in until the feature is built: does nothing.
class FacebookLogInRewardController final : public IFacebookLogInRewardController {
public:
    using Interfaces = Platform::Di::Interfaces<IFacebookLogInRewardController>;

    Platform::Async::Task<> TryClaimRewardDuringStartup(Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::Facebook
