#pragma once

#include <map>
#include <string>

namespace Platform::Services::Invites {

// The link this installation was opened from.
struct ReferralData {
    std::map<std::string, std::string> LinkParams;
};

}  // namespace Platform::Services::Invites
