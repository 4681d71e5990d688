#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Teams {

// Opens the teams screens. Not bound until teams land.
class ITeamsFlowController {
public:
    virtual ~ITeamsFlowController() = default;

    // Search and create outside a team, the team's management inside one; `highlightHelpRequest` points
    // at the player's current help request.
    virtual Platform::Async::Task<> ShowTeamsUI(bool highlightHelpRequest,
                                                Platform::Async::CancellationToken ct) = 0;

protected:
    ITeamsFlowController() = default;
    ITeamsFlowController(const ITeamsFlowController&) = default;
    ITeamsFlowController& operator=(const ITeamsFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
