#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Services/Invites/ReferralUser.h"

namespace Tarnwick::Quillmoor::Social {

class GetSocialModel;

// Reads the referral users.
class GetSocialAggregate {
public:
    using Inject = Platform::Di::Inject<GetSocialModel>;

    explicit GetSocialAggregate(std::shared_ptr<GetSocialModel> model);

    [[nodiscard]] const std::vector<Platform::Services::Invites::ReferralUser>& ReferralUsers() const;
    // The referral users the service does not flag as suspicious: "$suspicious" absent or not reading as
    // true ("true" in any letter case) keeps the user.
    [[nodiscard]] std::vector<Platform::Services::Invites::ReferralUser> TrustedReferralUsers() const;
    // Whether the channel tells the game that the player backed out. Only "facebook" does on this
    // platform; "email", "sms" and "twitter" do so only on iOS.
    [[nodiscard]] static bool DoesInviteChannelSupportCancel(std::string_view inviteChannelId);

private:
    std::shared_ptr<GetSocialModel> model_;
};

}  // namespace Tarnwick::Quillmoor::Social
