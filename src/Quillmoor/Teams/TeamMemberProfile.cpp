/*
 * Reads a member's level, names and VIP expiry out of an optional public profile. Match gets one
 * function for a present profile and one for a missing one, so callers need no check of their own.
 */
#include "Quillmoor/Teams/TeamMemberProfile.h"

namespace Tarnwick::Quillmoor::Teams {

using Tarnwick::Common::Option;
using Profile = std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile>;

int32_t TeamMemberProfile::Level() const {
    return publicProfile_.Match([](const Profile& profile) { return profile->Level(); }, [] { return 0; });
}

// The profile's own answer is an option too and is passed on as it is, so none can mean no profile
// or a profile without a town name.
Option<std::string> TeamMemberProfile::TownName() const {
    return publicProfile_.Match([](const Profile& profile) { return profile->TownName(); },
                                [] { return Option<std::string>(); });
}

Option<std::string> TeamMemberProfile::AvatarName() const {
    return publicProfile_.Match([](const Profile& profile) { return profile->AvatarName(); },
                                [] { return Option<std::string>(); });
}

Option<Platform::DateTime> TeamMemberProfile::VIPExpiryTime() const {
    return publicProfile_.Match([](const Profile& profile) { return profile->VIPExpiryTime(); },
                                [] { return Option<Platform::DateTime>(); });
}

}  // namespace Tarnwick::Quillmoor::Teams
