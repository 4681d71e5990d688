#pragma once

#include <string_view>

#include "Quillmoor/Teams/TeamMemberState.h"
#include "Quillmoor/Teams/TeamsMembershipStatus.h"

namespace Tarnwick::Quillmoor::Teams {

class TeamsMembershipStatusExtensions {
public:
    TeamsMembershipStatusExtensions() = delete;

    // Super-admins and admins lead, members are members, a join request is a candidate; any other state is
    // no relation.
    [[nodiscard]] static TeamsMembershipStatus ToMembershipStatus(TeamMemberState state);
    // The status's name, for logs and dumps.
    [[nodiscard]] static std::string_view ToString(TeamsMembershipStatus status);
};

}  // namespace Tarnwick::Quillmoor::Teams
