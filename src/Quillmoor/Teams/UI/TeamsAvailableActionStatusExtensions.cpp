/*
 * Maps the player's standing in a team to the one action on offer, and that action to its name.
 * Both switches have no default, so a compiler can warn when a new enum value is not handled.
 */
#include "Quillmoor/Teams/UI/TeamsAvailableActionStatusExtensions.h"

#include "Quillmoor/Teams/Team.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsAvailableActionStatus TeamsAvailableActionStatusExtensions::ToAvailableActionStatus(
    TeamsMembershipStatus status, const Team& team) {
    switch (status) {
        case TeamsMembershipStatus::Member:
        case TeamsMembershipStatus::Leader:
            return TeamsAvailableActionStatus::Leave;
        case TeamsMembershipStatus::Candidate:
            return TeamsAvailableActionStatus::CancelRequest;
        case TeamsMembershipStatus::None:
            // The one case that looks at the team: with no membership, an open team gives Join and
            // a closed one Request.
            return team.IsOpen() ? TeamsAvailableActionStatus::Join : TeamsAvailableActionStatus::Request;
    }
    // Reached by a status value outside the cases above.
    return TeamsAvailableActionStatus::Undefined;
}

const char* TeamsAvailableActionStatusExtensions::NameOf(TeamsAvailableActionStatus status) {
    switch (status) {
        case TeamsAvailableActionStatus::Join:
            return "Join";
        case TeamsAvailableActionStatus::Request:
            return "Request";
        case TeamsAvailableActionStatus::CancelRequest:
            return "CancelRequest";
        case TeamsAvailableActionStatus::Leave:
            return "Leave";
        case TeamsAvailableActionStatus::Undefined:
            break;
    }
    // The names are string literals, so the pointer stays valid and the caller must not free it.
    return "Undefined";
}

}  // namespace Tarnwick::Quillmoor::Teams
