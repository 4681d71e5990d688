#pragma once

#include <string>
#include <utility>

namespace Platform::Services::Invites {

// Which referred users to list: all of them, or those of one referral event.
struct ReferralUsersQuery {
    // Empty: every event.
    std::string Event;

    static ReferralUsersQuery AllUsers() { return {}; }
    static ReferralUsersQuery UsersForEvent(std::string event) {
        return ReferralUsersQuery{std::move(event)};
    }
};

}  // namespace Platform::Services::Invites
