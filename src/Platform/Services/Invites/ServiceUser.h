#pragma once

#include <map>
#include <string>

namespace Platform::Services::Invites {

// A user of the invite service: the signed-in one, a friend, the holder of an identity.
struct ServiceUser {
    std::string Id;
    std::string DisplayName;
    std::string AvatarUrl;
    // Provider id to the user's id at that provider.
    std::map<std::string, std::string> Identities;
};

}  // namespace Platform::Services::Invites
