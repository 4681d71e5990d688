#pragma once

#include "Quillmoor/Teams/TeamsMembershipStatus.h"
#include "Quillmoor/Teams/UI/TeamsAvailableActionStatus.h"

namespace Tarnwick::Quillmoor::Teams {

class Team;

class TeamsAvailableActionStatusExtensions {
public:
    TeamsAvailableActionStatusExtensions() = delete;

    // Leave for a member or the leader, withdraw for a candidate, join an open team, ask a closed one.
    [[nodiscard]] static TeamsAvailableActionStatus ToAvailableActionStatus(TeamsMembershipStatus status,
                                                                            const Team& team);
    // "Join", "Request", "CancelRequest", "Leave" or "Undefined".
    [[nodiscard]] static const char* NameOf(TeamsAvailableActionStatus status);
};

}  // namespace Tarnwick::Quillmoor::Teams
