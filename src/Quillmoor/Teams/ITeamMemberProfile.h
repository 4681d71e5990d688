#pragma once

#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/ITeamMember.h"

namespace Tarnwick::Quillmoor::Teams {

// A team member with what other players see of them, for the member list.
class ITeamMemberProfile : public ITeamMember, public PlayerProfile::IReadOnlyPublicProfile {
protected:
    ITeamMemberProfile() = default;
    ITeamMemberProfile(const ITeamMemberProfile&) = default;
    ITeamMemberProfile& operator=(const ITeamMemberProfile&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
