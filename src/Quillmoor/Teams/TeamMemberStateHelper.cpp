/*
 * Turns state numbers into TeamMemberState and states into names, with Member as the fallback in
 * both directions.
 */
#include "Quillmoor/Teams/TeamMemberStateHelper.h"

namespace Tarnwick::Quillmoor::Teams {

TeamMemberState TeamMemberStateHelper::ParseInt(int32_t state) {
    // The range test relies on the states being numbered without gaps: 3 gives JoinRequested,
    // while -1 and 4 give Member. A state added after the last one must move the upper bound.
    if (state < int32_t(TeamMemberState::SuperAdmin) || state > int32_t(TeamMemberState::JoinRequested)) {
        return TeamMemberState::Member;
    }
    return static_cast<TeamMemberState>(state);
}

std::string_view TeamMemberStateHelper::ToString(TeamMemberState state) {
    switch (state) {
        case TeamMemberState::SuperAdmin:
            return "SuperAdmin";
        case TeamMemberState::Admin:
            return "Admin";
        case TeamMemberState::Member:
            return "Member";
        case TeamMemberState::JoinRequested:
            return "JoinRequested";
    }
    // Reached only by a value that matches no enumerator, which a cast from a number can produce.
    return "Member";
}

}  // namespace Tarnwick::Quillmoor::Teams
