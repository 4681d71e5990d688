#pragma once

#include <map>
#include <string>

#include "Platform/Services/Invites/ServiceUser.h"

namespace Platform::Services::Invites {

// A user who came through this user's invite link, with the referral event that brought them.
struct ReferralUser : ServiceUser {
    // "app_install" for an installation through the link.
    std::string Event;
    std::map<std::string, std::string> EventData;
};

}  // namespace Platform::Services::Invites
