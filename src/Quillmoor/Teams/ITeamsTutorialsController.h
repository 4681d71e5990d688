#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Teams {

// The one-time teams tutorials that the teams controller starts; each does nothing once seen.
class ITeamsTutorialsController {
public:
    virtual ~ITeamsTutorialsController() = default;

    // The teaser story for a player who has not reached teams yet.
    [[nodiscard]] virtual Platform::Async::Task<> TryShowTeamsTeaserTutorial(
        Platform::Async::CancellationToken ct) = 0;
    // The launch story and flow once teams unlock.
    [[nodiscard]] virtual Platform::Async::Task<> TryShowTeamsLaunchTutorial(
        Platform::Async::CancellationToken ct) = 0;
    // The create-tab flow.
    [[nodiscard]] virtual Platform::Async::Task<> TryShowTeamsCreateTutorial(
        Platform::Async::CancellationToken ct) = 0;

protected:
    ITeamsTutorialsController() = default;
    ITeamsTutorialsController(const ITeamsTutorialsController&) = default;
    ITeamsTutorialsController& operator=(const ITeamsTutorialsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
