#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Reactive {
template <class T>
class ReactiveProperty;
}

namespace Tarnwick::Quillmoor::Teams {

class TeamsSearchAndCreateUIHandle;

// The six one-time teams tutorials; each does nothing once seen and is marked seen only after it ended.
class ITeamsTutorialsController {
public:
    virtual ~ITeamsTutorialsController() = default;

    // The teaser story for a player who has not reached teams yet.
    [[nodiscard]] virtual Platform::Async::Task<> TryShowTeamsTeaserTutorial(
        Platform::Async::CancellationToken ct) = 0;
    // The launch story and flow once teams unlock; after it ran, the task ends with the idle pass's
    // cancellation, so the rest of that pass is skipped.
    [[nodiscard]] virtual Platform::Async::Task<> TryShowTeamsLaunchTutorial(
        Platform::Async::CancellationToken ct) = 0;
    // The intro popup the first time the teams screens open.
    [[nodiscard]] virtual Platform::Async::Task<> TryShowTeamsIntroTutorial(
        Platform::Async::CancellationToken ct) = 0;
    // The search explanation over the open search-and-create screen, whose example rows show meanwhile.
    [[nodiscard]] virtual Platform::Async::Task<> TryShowTeamsSearchTutorial(
        std::shared_ptr<TeamsSearchAndCreateUIHandle> teamsSearchAndCreateUIHandle,
        Platform::Async::CancellationToken ct) = 0;
    // The create-tab flow.
    [[nodiscard]] virtual Platform::Async::Task<> TryShowTeamsCreateTutorial(
        Platform::Async::CancellationToken ct) = 0;
    // The team screen's explanation, the leader's or the member's; `isInManagementTutorial` is true while
    // it runs (the member list shows its example rows).
    [[nodiscard]] virtual Platform::Async::Task<> TryShowTeamsManagementTutorial(
        bool isLeader, std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isInManagementTutorial,
        Platform::Async::CancellationToken ct) = 0;

protected:
    ITeamsTutorialsController() = default;
    ITeamsTutorialsController(const ITeamsTutorialsController&) = default;
    ITeamsTutorialsController& operator=(const ITeamsTutorialsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
