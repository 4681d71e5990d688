/*
 * Translates the server's member states into the four relations the game works with, and those
 * relations into text. Both switches have no default case, so values outside the listed ones fall
 * through to the final return.
 */
#include "Quillmoor/Teams/TeamsMembershipStatusExtensions.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsMembershipStatus TeamsMembershipStatusExtensions::ToMembershipStatus(TeamMemberState state) {
    switch (state) {
        case TeamMemberState::SuperAdmin:
        case TeamMemberState::Admin:
            return TeamsMembershipStatus::Leader;
        case TeamMemberState::Member:
            return TeamsMembershipStatus::Member;
        case TeamMemberState::JoinRequested:
            return TeamsMembershipStatus::Candidate;
    }
    // Reached by states without a case above, including numbers outside the enum.
    return TeamsMembershipStatus::None;
}

std::string_view TeamsMembershipStatusExtensions::ToString(TeamsMembershipStatus status) {
    switch (status) {
        case TeamsMembershipStatus::None:
            return "None";
        case TeamsMembershipStatus::Candidate:
            return "Candidate";
        case TeamsMembershipStatus::Member:
            return "Member";
        case TeamsMembershipStatus::Leader:
            return "Leader";
    }
    // The views point at string literals, so callers may keep them.
    return "None";
}

}  // namespace Tarnwick::Quillmoor::Teams
