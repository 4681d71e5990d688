#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/Teams/ITeamsTutorialsController.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveCommand;
class IGameSaveController;
}  // namespace Tarnwick::Quillmoor::GameSave
namespace Tarnwick::Quillmoor::ScriptedFlow {
class IScriptedFlowController;
}

namespace Tarnwick::Quillmoor::Teams {

class IReadOnlyTeamsSave;
class ITeamsAnalyticsController;

// Shows each teams tutorial once: a tutorial whose flag the teams sub-save holds completes at once;
// otherwise its story screen or scripted flow runs, between its begin and end analytics, and its flag is
// written (and saved) only after the screen or flow ended. A cancelled tutorial leaves its flag unset and
// sends no end event, so it runs again at the next occasion. A try while the same tutorial runs joins it
// rather than showing it a second time; for the launch tutorial (run from the idle pipeline) such a try
// ends its idle pass at once.
class TeamsTutorialsController final : public ITeamsTutorialsController,
                                       public std::enable_shared_from_this<TeamsTutorialsController> {
public:
    // The scripted flows are reached lazily: they keep the feature that tells them the gifting state, which
    // keeps the teams controller, which keeps these tutorials.
    using Inject = Platform::Di::Inject<
        GameSave::IGameSaveController, Platform::Di::Lazy<ScriptedFlow::IScriptedFlowController>,
        Tarnwick::UI::IUIRootController, ITeamsAnalyticsController, Platform::Di::Optional<UI::IInfoManager>>;
    using Interfaces = Platform::Di::Interfaces<ITeamsTutorialsController>;

    static constexpr const char* ProgramPath = "Teams/Yarn/Teams";
    static constexpr const char* LaunchNode = "TeamLaunch";
    static constexpr const char* SearchNode = "TeamSearch";
    static constexpr const char* CreateNode = "TeamCreate";
    static constexpr const char* LeaderNode = "TeamCaptainView";
    static constexpr const char* MemberNode = "TeamMemberView";

    // `infoManager` (the main screen) may be null: then the launch tutorial leaves the view as it is.
    TeamsTutorialsController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                             Platform::Di::Lazy<ScriptedFlow::IScriptedFlowController> scriptedFlowController,
                             std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                             std::shared_ptr<ITeamsAnalyticsController> teamsAnalyticsController,
                             std::shared_ptr<UI::IInfoManager> infoManager = nullptr);

    [[nodiscard]] Platform::Async::Task<> TryShowTeamsTeaserTutorial(
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> TryShowTeamsLaunchTutorial(
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> TryShowTeamsIntroTutorial(
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> TryShowTeamsSearchTutorial(
        std::shared_ptr<TeamsSearchAndCreateUIHandle> teamsSearchAndCreateUIHandle,
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> TryShowTeamsCreateTutorial(
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> TryShowTeamsManagementTutorial(
        bool isLeader, std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isInManagementTutorial,
        Platform::Async::CancellationToken ct) override;

    // The tutorial that started first of those running now ("teaser", "launch", "intro", "search",
    // "create", "management-leader", "management-member"); none between tutorials. For the automation.
    [[nodiscard]] Tarnwick::Common::Option<std::string> RunningTutorial() const;

private:
    class RunningScope;
    using Flag = bool (IReadOnlyTeamsSave::*)() const;
    // By seen flag: teaser, launch, intro, search, create, management.
    static constexpr std::size_t TutorialCount = 6;

    // Completed when seen, the running show task when there is one, else a new show task.
    [[nodiscard]] Platform::Async::Task<> Once(std::size_t slot, Flag flag,
                                               const std::function<Platform::Async::Task<>()>& show);
    [[nodiscard]] bool HasSeen(Flag flag) const;
    void MarkSeen(GameSave::IGameSaveCommand& command);

    [[nodiscard]] Platform::Async::Task<> ShowTeamsTeaserTutorial(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ShowTeamsLaunchTutorial(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ShowTeamsIntroTutorial(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ShowTeamsSearchTutorial(
        std::shared_ptr<TeamsSearchAndCreateUIHandle> handle, Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ShowTeamsCreateTutorial(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ShowTeamsManagementTutorial(
        bool isLeader, std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isInManagementTutorial,
        Platform::Async::CancellationToken ct);
    // Shows the screen blocking and waits until it has gone.
    template <class TRoot, class THandle>
    [[nodiscard]] Platform::Async::Task<> ShowScreen(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> RunFlow(const char* node, Platform::Async::CancellationToken ct);

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    Platform::Di::Lazy<ScriptedFlow::IScriptedFlowController> scriptedFlowController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<ITeamsAnalyticsController> teamsAnalyticsController_;
    std::shared_ptr<UI::IInfoManager> infoManager_;
    // The running tutorials' names, oldest first.
    std::vector<std::string> running_;
    // The last show task of each tutorial.
    std::array<Platform::Async::Task<>, TutorialCount> shows_;
};

}  // namespace Tarnwick::Quillmoor::Teams
