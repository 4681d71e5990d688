/*
 * Runs the teams screens as a chain of coroutines: play the intro, fetch the team, then show
 * either search and create or team management. The membership status from the fetch picks the
 * screen. When a screen ends because the team state changed, the flow calls ShowTeamsUI again,
 * which fetches afresh and picks anew; any other ending unwinds the chain. The coroutines call
 * shared_from_this, so the controller must be owned by a shared_ptr.
 */
#include "Quillmoor/Teams/TeamsFlowController.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/Teams/ITeamsAnalyticsController.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsCreateController.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveController.h"
#include "Quillmoor/Teams/ITeamsSearchController.h"
#include "Quillmoor/Teams/ITeamsTutorialsController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineController.h"
#include "Quillmoor/Teams/UI/TeamsManagementUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIRoot.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"

namespace Tarnwick::Quillmoor::Teams {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

// The container is kept as a weak pointer, so this controller does not keep it alive; it is locked
// only when the management handle is built.
TeamsFlowController::TeamsFlowController(
    std::shared_ptr<ITeamsController> teamsController,
    std::shared_ptr<ITeamsTutorialsController> teamsTutorialsController,
    std::shared_ptr<Gifting::ITeamsGiftingController> teamsGiftingController,
    std::shared_ptr<Gifting::ITeamsGiftingFlowController> teamsGiftingFlowController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
    std::shared_ptr<Timeline::ITeamsTimelineController> timelineController,
    std::shared_ptr<ITeamsEnergyWaveController> energyWaveController,
    std::shared_ptr<ITeamNameValidator> teamNameValidator,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<ITeamsAnalyticsController> teamsAnalyticsController,
    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController,
    Platform::Di::Container& container)
    : teamsController_(std::move(teamsController)),
      teamsTutorialsController_(std::move(teamsTutorialsController)),
      teamsGiftingController_(std::move(teamsGiftingController)),
      teamsGiftingFlowController_(std::move(teamsGiftingFlowController)),
      uiRootController_(std::move(uiRootController)),
      uiBlockController_(std::move(uiBlockController)),
      timelineController_(std::move(timelineController)),
      energyWaveController_(std::move(energyWaveController)),
      teamNameValidator_(std::move(teamNameValidator)),
      onlinePlayController_(std::move(onlinePlayController)),
      timeController_(std::move(timeController)),
      teamsAnalyticsController_(std::move(teamsAnalyticsController)),
      notEnoughCoinsController_(std::move(notEnoughCoinsController)),
      container_(container.weak_from_this()) {}

Task<> TeamsFlowController::ShowTeamsUI(bool highlightCurrentHelpRequest, CancellationToken ct) {
    // Keeps the controller alive in the coroutine frame while it is suspended, even if its owner
    // lets go; the other coroutines here do the same.
    const auto self = shared_from_this();
    teamsAnalyticsController_->SendOpenTeamsUI();
    auto intro = teamsTutorialsController_->TryShowTeamsIntroTutorial(ct);
    co_await intro;
    // Held for the whole pass: while a screen idles its own block is the current one, so the overlay
    // shows only while this pass loads or switches screens.
    const UIBlock::UIBlockScope block(
        uiBlockController_->SetState(UIBlock::UIBlockState::Overlay, "ShowTeamsUI"));
    std::shared_ptr<Team> team;
    // The team is filled in through a reference to this frame's local, which holds because the
    // fetch is awaited before the frame can end.
    auto fetch = FetchCurrentTeam(team, ct);
    if (!co_await fetch) {
        co_return;
    }
    // A null team counts as None, so past the next branch team is not null, as
    // ShowTeamsManagementUIRoot requires.
    const TeamsMembershipStatus status = team ? team->MembershipStatus() : TeamsMembershipStatus::None;
    // A candidate is not yet a member and still gets the search screen.
    if (status == TeamsMembershipStatus::None || status == TeamsMembershipStatus::Candidate) {
        auto screen = ShowTeamsSearchAndCreateUIRoot(ct);
        co_await screen;
        co_return;
    }
    // Awaited before the management screen is built, so it opens after the wave and feed updates
    // have ended.
    auto refresh = UpdateWaveAndFeed(ct);
    co_await refresh;
    auto screen = ShowTeamsManagementUIRoot(std::move(team), highlightCurrentHelpRequest, ct);
    co_await screen;
}

// Makes at most two attempts, with the connection failure screen between them. True means the
// server answered, and team may then still be null for a player without one; on false team is left
// untouched.
Task<bool> TeamsFlowController::FetchCurrentTeam(std::shared_ptr<Team>& team, CancellationToken ct) {
    const auto self = shared_from_this();
    auto first = teamsController_->UpdateCurrentTeam(ct);
    const ITeamsController::TeamOption current = co_await first;
    // The failure flag decides, not the option: an empty option is also the valid answer for a
    // player without a team.
    if (!teamsController_->HasCurrentTeamUpdateFailed()) {
        team = current.GetOrElse(nullptr);
        co_return true;
    }
    // Without the server's answer a member would be shown the search for a team of their own.
    const auto failure = General::UI::ConnectionFailureUIRoot::Show(*uiRootController_, ct);
    // The retry waits until the failure screen completes, so it does not run behind it.
    co_await failure->OnComplete();
    auto second = teamsController_->UpdateCurrentTeam(ct);
    const ITeamsController::TeamOption retried = co_await second;
    if (teamsController_->HasCurrentTeamUpdateFailed()) {
        TWDebug::LogWarning("The current team could not be fetched; the teams stay closed.");
        co_return false;
    }
    team = retried.GetOrElse(nullptr);
    co_return true;
}

Task<> TeamsFlowController::UpdateWaveAndFeed(CancellationToken ct) {
    const auto self = shared_from_this();
    // Both asked at once; the screen waits for both.
    Task<ITeamsEnergyWaveController::WaveOption> wave;
    Task<Timeline::ITeamsTimelineController::MessageList> feed;
    // Either controller may be null. Its task then stays default-constructed and must not be
    // awaited, which is why the same check is repeated before each co_await.
    if (energyWaveController_) {
        wave = energyWaveController_->UpdateTeamsEnergyWave(ct);
    }
    if (timelineController_) {
        feed = timelineController_->UpdateTimelineMessages(ct);
    }
    if (energyWaveController_) {
        co_await wave;
    }
    if (timelineController_) {
        co_await feed;
    }
}

Task<> TeamsFlowController::ShowTeamsSearchAndCreateUIRoot(CancellationToken ct) {
    const auto self = shared_from_this();
    // The create and search interfaces are reached by casting the one teams controller; a cast
    // yields null if that object does not implement the interface.
    auto handle = std::make_shared<TeamsSearchAndCreateUIHandle>(
        std::dynamic_pointer_cast<ITeamsCreateController>(teamsController_),
        std::dynamic_pointer_cast<ITeamsSearchController>(teamsController_), teamNameValidator_,
        teamsController_, notEnoughCoinsController_);
    uiRootController_->ShowUI<TeamsSearchAndCreateUIRoot>(handle, ct, {}, true);
    // The tutorial works on this screen's handle, so it starts only once the screen has come to
    // rest.
    co_await handle->OnEnterIdle();
    auto tutorial = teamsTutorialsController_->TryShowTeamsSearchTutorial(handle, ct);
    co_await tutorial;
    auto result = handle->OnCompleteWithResult();
    const TeamsSearchAndCreateUIResult ended = co_await result;
    // For example, a player who had no team and now is a member gets the management screen on the
    // next pass. The caller's overlay scope is still held during that pass, because its frame is
    // waiting here.
    if (ended.Completion() == TeamsSearchAndCreateUIResult::CompletionType::TeamStateChanged) {
        auto again = ShowTeamsUI(false, ct);
        co_await again;
    }
}

Task<> TeamsFlowController::ShowTeamsManagementUIRoot(std::shared_ptr<Team> team,
                                                      bool highlightCurrentHelpRequest,
                                                      CancellationToken ct) {
    const auto self = shared_from_this();
    // A missing online play controller is treated like a missing user id: both give an empty
    // option, and the screen is not opened.
    const Tarnwick::Common::Option<std::string> userId = onlinePlayController_
                                                             ? onlinePlayController_->GetPlayerUserID()
                                                             : Tarnwick::Common::Option<std::string>();
    if (!userId.HasValue()) {
        TWDebug::LogError(NoUserIdError);
        co_return;
    }
    // Read before team is moved into the handle below; afterwards the pointer would be null.
    const bool isLeader = team->MembershipStatus() == TeamsMembershipStatus::Leader;
    // Shared by the handle and the tutorial call, so both see the same flag. It starts false.
    const auto isInManagementTutorial = std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    auto handle = std::make_shared<TeamsManagementUIHandle>(
        std::move(team), teamsController_, timelineController_, energyWaveController_,
        teamsGiftingController_, teamsGiftingFlowController_, timeController_, uiBlockController_,
        userId.GetOrElse(std::string()), isInManagementTutorial, highlightCurrentHelpRequest,
        container_.lock());
    uiRootController_->ShowUI<TeamsManagementUIRoot>(handle, ct, {}, true);
    co_await handle->OnEnterIdle();
    auto tutorial =
        teamsTutorialsController_->TryShowTeamsManagementTutorial(isLeader, isInManagementTutorial, ct);
    co_await tutorial;
    auto result = handle->OnCompleteWithResult();
    const TeamsManagementUIResult ended = co_await result;
    if (ended.Completion() == TeamsManagementUIResult::CompletionType::TeamStateChanged) {
        // Passes false, so a request to highlight the current help request applies to the first
        // pass only and is not repeated after a team change.
        auto again = ShowTeamsUI(false, ct);
        co_await again;
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
