#pragma once

#include <vector>

#include "Platform/Services/Invites/ReferralUser.h"

namespace Tarnwick::Quillmoor::Social {

// The players who came through this player's invite links, as last loaded.
class GetSocialModel {
public:
    [[nodiscard]] const std::vector<Platform::Services::Invites::ReferralUser>& ReferralUsers() const {
        return referralUsers_;
    }
    void SetReferralUsers(std::vector<Platform::Services::Invites::ReferralUser> users) {
        referralUsers_ = std::move(users);
    }

private:
    std::vector<Platform::Services::Invites::ReferralUser> referralUsers_;
};

}  // namespace Tarnwick::Quillmoor::Social
