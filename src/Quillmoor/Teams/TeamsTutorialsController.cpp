/*
 * Decides whether a teams tutorial is still due, runs it and records that it was seen. The public
 * Try methods lead to Once, which reads the seen flag from the save, joins a show still running in
 * its slot of `shows_`, or starts a new show coroutine. Those coroutines register their name, send
 * the begin event, await a screen or a flow, check for cancellation, and then mark the flag and
 * send the end event. That order matters: an exception on the way skips the marking, so the
 * tutorial stays due.
 */
#include "Quillmoor/Teams/TeamsTutorialsController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/ApplicationFlow/ApplicationIdleFlowCanceledException.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowYarnIdentifier.h"
#include "Quillmoor/Teams/ITeamsAnalyticsController.h"
#include "Quillmoor/Teams/MarkTeamsCreateTutorialSeenCommand.h"
#include "Quillmoor/Teams/MarkTeamsIntroTutorialSeenCommand.h"
#include "Quillmoor/Teams/MarkTeamsLaunchTutorialSeenCommand.h"
#include "Quillmoor/Teams/MarkTeamsManagementTutorialSeenCommand.h"
#include "Quillmoor/Teams/MarkTeamsSearchTutorialSeenCommand.h"
#include "Quillmoor/Teams/MarkTeamsTeaserTutorialSeenCommand.h"
#include "Quillmoor/Teams/UI/TeamsIntroStoryUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsIntroUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIHandle.h"
#include "Quillmoor/Teams/UI/TeamsTeaserStoryUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Tarnwick::Quillmoor::Teams {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

// Keeps a tutorial's name among the running ones while it runs, however it ends.
class TeamsTutorialsController::RunningScope {
public:
    RunningScope(TeamsTutorialsController& owner, std::string name) : owner_(owner), name_(std::move(name)) {
        // Appending keeps the list in the order of starting, on which RunningTutorial relies.
        owner_.running_.push_back(name_);
    }
    ~RunningScope() {
        auto& running = owner_.running_;
        // Searches by name instead of popping the last entry, because tutorials can overlap and
        // end in another order: with "launch" and "search" running, the end of "launch" leaves
        // "search".
        if (const auto found = std::find(running.begin(), running.end(), name_); found != running.end()) {
            running.erase(found);
        }
    }
    // A copy would remove the name a second time, so copying is ruled out.
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    // A bare reference is enough because each show coroutine holds a shared pointer to the
    // controller, declared before its scope and so released after it.
    TeamsTutorialsController& owner_;
    std::string name_;
};

TeamsTutorialsController::TeamsTutorialsController(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    Platform::Di::Lazy<ScriptedFlow::IScriptedFlowController> scriptedFlowController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<ITeamsAnalyticsController> teamsAnalyticsController,
    std::shared_ptr<UI::IInfoManager> infoManager)
    : gameSaveController_(std::move(gameSaveController)),
      scriptedFlowController_(std::move(scriptedFlowController)),
      uiRootController_(std::move(uiRootController)),
      teamsAnalyticsController_(std::move(teamsAnalyticsController)),
      infoManager_(std::move(infoManager)) {}

Task<> TeamsTutorialsController::TryShowTeamsTeaserTutorial(CancellationToken ct) {
    // The slot and the flag must belong to the same tutorial, in the order given in the header.
    // Capturing by reference works because Once calls the lambda, if at all, before it returns,
    // and the show coroutine takes its parameters by value.
    return Once(0, &IReadOnlyTeamsSave::HasSeenTeamsTeaserTutorial,
                [&] { return ShowTeamsTeaserTutorial(ct); });
}

Task<> TeamsTutorialsController::TryShowTeamsLaunchTutorial(CancellationToken ct) {
    // Slot 1 is examined ahead of Once, which would hand back the running task and make the second
    // idle pass wait for it.
    const Task<>& running = shows_.at(1);
    if (running.IsValid() && !running.IsCompleted()) {
        // An idle pass that comes while the launch runs (its story has closed) ends at once, as the first
        // pass will: nothing else opens over the launch flow, and the pass's block does not cover it.
        return Task<>::FromException(
            std::make_exception_ptr(ApplicationFlow::ApplicationIdleFlowCanceledException()));
    }
    return Once(1, &IReadOnlyTeamsSave::HasSeenTeamsLaunchTutorial,
                [&] { return ShowTeamsLaunchTutorial(ct); });
}

Task<> TeamsTutorialsController::TryShowTeamsIntroTutorial(CancellationToken ct) {
    return Once(2, &IReadOnlyTeamsSave::HasSeenTeamsIntroTutorial,
                [&] { return ShowTeamsIntroTutorial(ct); });
}

Task<> TeamsTutorialsController::TryShowTeamsSearchTutorial(
    std::shared_ptr<TeamsSearchAndCreateUIHandle> teamsSearchAndCreateUIHandle, CancellationToken ct) {
    return Once(3, &IReadOnlyTeamsSave::HasSeenTeamsSearchTutorial,
                [&] { return ShowTeamsSearchTutorial(teamsSearchAndCreateUIHandle, ct); });
}

Task<> TeamsTutorialsController::TryShowTeamsCreateTutorial(CancellationToken ct) {
    return Once(4, &IReadOnlyTeamsSave::HasSeenTeamsCreateTutorial,
                [&] { return ShowTeamsCreateTutorial(ct); });
}

Task<> TeamsTutorialsController::TryShowTeamsManagementTutorial(
    bool isLeader, std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isInManagementTutorial,
    CancellationToken ct) {
    // A try that joins a running show has no influence on it: `isLeader` and the property of the
    // first call stay in force.
    return Once(5, &IReadOnlyTeamsSave::HasSeenTeamsManagementTutorial,
                [&] { return ShowTeamsManagementTutorial(isLeader, isInManagementTutorial, ct); });
}

// A joined caller shares the first caller's show and with it that caller's cancellation token; its
// own token does not reach the show. The flag is read at every try, before the slot is looked at.
Task<> TeamsTutorialsController::Once(std::size_t slot, Flag flag, const std::function<Task<>()>& show) {
    if (HasSeen(flag)) {
        return Task<>::CompletedTask();
    }
    Task<>& last = shows_.at(slot);
    // An invalid task is a slot that has had no show yet. A show that ended with its flag still
    // unset, for instance by cancellation, is replaced by a new one.
    if (!last.IsValid() || last.IsCompleted()) {
        last = show();
    }
    return last;
}

Tarnwick::Common::Option<std::string> TeamsTutorialsController::RunningTutorial() const {
    if (running_.empty()) {
        return {};
    }
    return running_.front();
}

// A missing save and a missing sub-save both read as unseen; the null test has to come before the
// call through the member pointer.
bool TeamsTutorialsController::HasSeen(Flag flag) const {
    const auto save = gameSaveController_->GetReadOnlySave();
    const auto teams = save ? save->TeamsSave().GetOrElse(nullptr) : nullptr;
    // Without the sub-save nothing has been seen.
    return teams && ((*teams).*flag)();
}

void TeamsTutorialsController::MarkSeen(GameSave::IGameSaveCommand& command) {
    gameSaveController_->ModifySave(command, true);
}

Task<> TeamsTutorialsController::ShowTeamsTeaserTutorial(CancellationToken ct) {
    // Keeps the controller alive across the awaits, as the coroutine itself has just a bare
    // `this`. It requires that the controller is owned by a shared_ptr, and it stands before
    // `running` so that the name is removed while the object still exists.
    const auto self = shared_from_this();
    const RunningScope running(*this, "teaser");
    teamsAnalyticsController_->SendTeamsTeaserTutorialBegin();
    co_await ShowScreen<TeamsTeaserStoryUIRoot, TeamsTeaserStoryUIHandle>(ct);
    // The await may return normally although the token was cancelled; without this check a screen
    // cut short would count as seen.
    ct.ThrowIfCancellationRequested();
    MarkTeamsTeaserTutorialSeenCommand seen;
    MarkSeen(seen);
    teamsAnalyticsController_->SendTeamsTeaserTutorialEnd();
}

Task<> TeamsTutorialsController::ShowTeamsLaunchTutorial(CancellationToken ct) {
    const auto self = shared_from_this();
    const RunningScope running(*this, "launch");
    if (infoManager_) {
        infoManager_->ToggleMetaScreen(false);
    }
    teamsAnalyticsController_->SendTeamsLaunchTutorialBegin();
    co_await ShowScreen<TeamsIntroStoryUIRoot, TeamsIntroStoryUIHandle>(ct);
    teamsAnalyticsController_->SendTeamsLaunchTutorialCompletedIntroStoryPopup();
    co_await RunFlow(LaunchNode, ct);
    ct.ThrowIfCancellationRequested();
    // The flag and the end event have to come before the throw below, as nothing after it runs.
    // The task therefore ends with an exception even on success, and whoever awaits it must expect
    // that.
    MarkTeamsLaunchTutorialSeenCommand seen;
    MarkSeen(seen);
    teamsAnalyticsController_->SendTeamsLaunchTutorialEnd();
    // Run from the idle pipeline: the rest of this idle pass is skipped.
    throw ApplicationFlow::ApplicationIdleFlowCanceledException();
}

Task<> TeamsTutorialsController::ShowTeamsIntroTutorial(CancellationToken ct) {
    const auto self = shared_from_this();
    const RunningScope running(*this, "intro");
    teamsAnalyticsController_->SendTeamsIntroTutorialBegin();
    co_await ShowScreen<TeamsIntroUIRoot, TeamsIntroUIHandle>(ct);
    ct.ThrowIfCancellationRequested();
    MarkTeamsIntroTutorialSeenCommand seen;
    MarkSeen(seen);
    teamsAnalyticsController_->SendTeamsIntroTutorialEnd();
}

Task<> TeamsTutorialsController::ShowTeamsSearchTutorial(std::shared_ptr<TeamsSearchAndCreateUIHandle> handle,
                                                         CancellationToken ct) {
    const auto self = shared_from_this();
    const RunningScope running(*this, "search");
    teamsAnalyticsController_->SendTeamsSearchTutorialBegin();
    // The handle is optional: without one the tutorial runs the same flow and just notifies
    // nobody.
    if (handle) {
        handle->NotifySearchTutorialBegin();
    }
    co_await RunFlow(SearchNode, ct);
    ct.ThrowIfCancellationRequested();
    if (handle) {
        handle->NotifySearchTutorialEnd();
    }
    MarkTeamsSearchTutorialSeenCommand seen;
    MarkSeen(seen);
    teamsAnalyticsController_->SendTeamsSearchTutorialEnd();
}

Task<> TeamsTutorialsController::ShowTeamsCreateTutorial(CancellationToken ct) {
    const auto self = shared_from_this();
    const RunningScope running(*this, "create");
    teamsAnalyticsController_->SendTeamsCreateTutorialBegin();
    co_await RunFlow(CreateNode, ct);
    ct.ThrowIfCancellationRequested();
    MarkTeamsCreateTutorialSeenCommand seen;
    MarkSeen(seen);
    teamsAnalyticsController_->SendTeamsCreateTutorialEnd();
}

Task<> TeamsTutorialsController::ShowTeamsManagementTutorial(
    bool isLeader, std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isInManagementTutorial,
    CancellationToken ct) {
    const auto self = shared_from_this();
    // The name tells the two versions apart, while the slot and the seen flag are common to both.
    const RunningScope running(*this, isLeader ? "management-leader" : "management-member");
    teamsAnalyticsController_->SendTeamsManagementTutorialBegin(isLeader);
    if (isInManagementTutorial) {
        isInManagementTutorial->SetValue(true);
    }
    co_await RunFlow(isLeader ? LeaderNode : MemberNode, ct);
    ct.ThrowIfCancellationRequested();
    // One flag for both versions: a member who later leads does not see the leader's.
    MarkTeamsManagementTutorialSeenCommand seen;
    MarkSeen(seen);
    if (isInManagementTutorial) {
        isInManagementTutorial->SetValue(false);
    }
    teamsAnalyticsController_->SendTeamsManagementTutorialEnd(isLeader);
}

// Both types have to be named at the call, since nothing in the arguments reveals them. Being
// defined in this source file, the template can be used only here.
template <class TRoot, class THandle>
Task<> TeamsTutorialsController::ShowScreen(CancellationToken ct) {
    const auto self = shared_from_this();
    auto handle = std::make_shared<THandle>();
    uiRootController_->ShowUI<TRoot>(handle, ct, {}, true);
    // Waits on the handle, not on the call that opened the screen, so the task lasts as long as
    // the handle takes to complete.
    co_await handle->OnComplete();
}

Task<> TeamsTutorialsController::RunFlow(const char* node, CancellationToken ct) {
    const auto self = shared_from_this();
    // The lazy holder is first used when a flow starts, not in the constructor, where reaching
    // through it would close the ring of dependencies described in the header.
    auto flow = scriptedFlowController_->StartFlow(
        std::make_shared<const ScriptedFlow::ScriptedFlowYarnIdentifier>(ProgramPath, node), ct);
    co_await flow;
}

}  // namespace Tarnwick::Quillmoor::Teams
