/*
 * Runs the teams screens as a loop: refresh the player's team, pick the screen that fits the
 * membership, wait for it to end, and start over if it reports a change of team. Each screen gets
 * a shared handle with the controllers it needs, and the flow awaits the result on that same
 * handle. The loop ends on any other result, or when the management screen cannot be shown.
 */
#include "Quillmoor/Teams/Standins/TeamsFlowController.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineController.h"
#include "Quillmoor/Teams/UI/TeamsManagementUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"

namespace Tarnwick::Quillmoor::Teams {

// The wave, timeline and online-play controllers are optional and are tested before this class
// calls them. The optional gifting and time services are handed to the management screen as they
// are, possibly null. The container must be owned by a shared_ptr, otherwise the weak pointer
// taken here is empty.
TeamsFlowController::TeamsFlowController(
    std::shared_ptr<ITeamsController> teamsController,
    std::shared_ptr<ITeamsCreateController> teamsCreateController,
    std::shared_ptr<ITeamsSearchController> teamsSearchController,
    std::shared_ptr<ITeamNameValidator> teamNameValidator,
    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
    std::shared_ptr<Timeline::ITeamsTimelineController> teamsTimelineController,
    std::shared_ptr<ITeamsEnergyWaveController> teamsEnergyWaveController,
    std::shared_ptr<Gifting::ITeamsGiftingController> teamsGiftingController,
    std::shared_ptr<Gifting::ITeamsGiftingFlowController> teamsGiftingFlowController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    Platform::Di::Container& container)
    : teamsController_(std::move(teamsController)),
      teamsCreateController_(std::move(teamsCreateController)),
      teamsSearchController_(std::move(teamsSearchController)),
      teamNameValidator_(std::move(teamNameValidator)),
      notEnoughCoinsController_(std::move(notEnoughCoinsController)),
      uiRootController_(std::move(uiRootController)),
      uiBlockController_(std::move(uiBlockController)),
      teamsTimelineController_(std::move(teamsTimelineController)),
      teamsEnergyWaveController_(std::move(teamsEnergyWaveController)),
      teamsGiftingController_(std::move(teamsGiftingController)),
      teamsGiftingFlowController_(std::move(teamsGiftingFlowController)),
      timeController_(std::move(timeController)),
      onlinePlayController_(std::move(onlinePlayController)),
      container_(container.weak_from_this()) {}

Platform::Async::Task<> TeamsFlowController::ShowTeamsUI(bool highlightHelpRequest,
                                                         Platform::Async::CancellationToken ct) {
    // Keeps the controller alive while the coroutine is suspended. The helper coroutines use its
    // members without holding a reference of their own, so they rely on this one.
    const auto self = shared_from_this();
    bool showAgain = true;
    // Only the first management screen scrolls to the player's help request.
    bool highlight = highlightHelpRequest;
    // For example, a player without a team sees the search screen; joining sets showAgain, the
    // next pass fetches the new team and opens its management screen, and closing that without a
    // change of team ends the loop.
    while (showAgain) {
        showAgain = false;
        ITeamsController::TeamOption current;
        {
            // The overlay block covers only the fetching. The inner braces end its scope before a
            // screen opens, since the wait for that screen lasts as long as the player stays
            // there.
            const UIBlock::UIBlockScope block(
                uiBlockController_->SetState(UIBlock::UIBlockState::Overlay, "ShowTeamsUI"));
            auto refresh = teamsController_->UpdateCurrentTeam(ct);
            current = co_await refresh;
            const auto team = current.GetOrElse(nullptr);
            // A candidate is not yet a member and will get the search screen, so the wave and feed
            // are not fetched.
            if (team && team->MembershipStatus() != TeamsMembershipStatus::Candidate) {
                auto update = UpdateWaveAndFeed(ct);
                co_await update;
            }
        }
        const auto team = current.GetOrElse(nullptr);
        // An empty option and a null team both arrive here as null and count as having no team.
        if (!team || team->MembershipStatus() == TeamsMembershipStatus::Candidate) {
            auto screen = ShowTeamsSearchAndCreateUIRoot(ct);
            showAgain = co_await screen;
        } else {
            auto screen = ShowTeamsManagementUIRoot(team, highlight, ct);
            showAgain = co_await screen;
        }
        // Cleared after the first screen of either kind, so a management screen reached by joining
        // a team opens without the highlight.
        highlight = false;
    }
}

Platform::Async::Task<> TeamsFlowController::UpdateWaveAndFeed(Platform::Async::CancellationToken ct) {
    // Both asked at once; the screen waits for both.
    Platform::Async::Task<ITeamsEnergyWaveController::WaveOption> wave;
    Platform::Async::Task<Timeline::ITeamsTimelineController::MessageList> feed;
    // Without its controller a task stays default-constructed and must not be awaited, so the same
    // flags guard both the start and the wait.
    const bool hasWave = teamsEnergyWaveController_ != nullptr;
    const bool hasFeed = teamsTimelineController_ != nullptr;
    if (hasWave) {
        wave = teamsEnergyWaveController_->UpdateTeamsEnergyWave(ct);
    }
    if (hasFeed) {
        feed = teamsTimelineController_->UpdateTimelineMessages(ct);
    }
    if (hasWave) {
        co_await wave;
    }
    if (hasFeed) {
        co_await feed;
    }
}

Platform::Async::Task<bool> TeamsFlowController::ShowTeamsSearchAndCreateUIRoot(
    Platform::Async::CancellationToken ct) {
    auto handle = std::make_shared<TeamsSearchAndCreateUIHandle>(teamsCreateController_,
                                                                 teamsSearchController_, teamNameValidator_,
                                                                 teamsController_, notEnoughCoinsController_);
    // The screen and this coroutine share the handle: the screen is opened with it, then the
    // result is awaited on it.
    uiRootController_->ShowUI<TeamsSearchAndCreateUIRoot>(handle, ct);
    auto result = handle->OnCompleteWithResult();
    const TeamsSearchAndCreateUIResult ended = co_await result;
    // Any other completion gives false, which ends the loop in ShowTeamsUI.
    co_return ended.Completion() == TeamsSearchAndCreateUIResult::CompletionType::TeamStateChanged;
}

Platform::Async::Task<bool> TeamsFlowController::ShowTeamsManagementUIRoot(
    std::shared_ptr<Team> team, bool highlightHelpRequest, Platform::Async::CancellationToken ct) {
    const Tarnwick::Common::Option<std::string> userId = onlinePlayController_
                                                             ? onlinePlayController_->GetPlayerUserID()
                                                             : Tarnwick::Common::Option<std::string>();
    // The option is empty when there is no online-play controller as well as when that controller
    // has no ID. Returning false stops the loop; returning true would fetch the team and fail here
    // again and again.
    if (!userId.HasValue()) {
        TWDebug::LogError("Unable to show teams management UI: No valid player User ID.");
        co_return false;
    }
    // No management tutorial yet: its flag stays false.
    const auto isInManagementTutorial = std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    // The container is locked only now, so the handle receives null if the container has already
    // been destroyed.
    auto handle = std::make_shared<TeamsManagementUIHandle>(
        std::move(team), teamsController_, teamsTimelineController_, teamsEnergyWaveController_,
        teamsGiftingController_, teamsGiftingFlowController_, timeController_, uiBlockController_,
        userId.GetOrElse(std::string()), isInManagementTutorial, highlightHelpRequest, container_.lock());
    uiRootController_->ShowUI<TeamsManagementUIRoot>(handle, ct);
    auto result = handle->OnCompleteWithResult();
    const TeamsManagementUIResult ended = co_await result;
    // True sends ShowTeamsUI round again, where the refreshed team decides the next screen.
    co_return ended.Completion() == TeamsManagementUIResult::CompletionType::TeamStateChanged;
}

}  // namespace Tarnwick::Quillmoor::Teams
