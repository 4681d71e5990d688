/*
 * Runs the team management screen from opening to result. Init passes the handle's controllers,
 * container and cancellation token to the two page presenters. IdleWithResult may first bring up
 * the player's own help request, then races two waits: a close click against a team update that
 * reports no membership. The first to finish ends the screen, and the result is read from the
 * membership wait alone.
 */
#include "Quillmoor/Teams/UI/TeamsManagementUIRoot.h"

#include <utility>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/UI/TeamsActivityContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsMemberListContentPresenter.h"
#include "Quillmoor/UI/Common/Tabs/Tab.h"
#include "Quillmoor/UI/Common/Tabs/TabsGroup.h"

namespace Tarnwick::Quillmoor::Teams {

void TeamsManagementUIRoot::Init() {
    const auto& handle = UIHandle();
    if (TeamsMemberListContentPresenter) {
        TeamsMemberListContentPresenter->Init(handle->OwnPlayerID(), handle->Team(),
                                              handle->TeamsController(), handle->Container(),
                                              handle->IsManagementTutorialActive(), UICancellationToken());
    }
    if (TeamsActivityContentPresenter) {
        TeamsActivityContentPresenter->Init(
            handle->TeamsTimelineController(), handle->TeamsEnergyWaveController(),
            handle->TeamsGiftingController(), handle->TeamsGiftingFlowController(), handle->TimeController(),
            handle->UIBlockController(), handle->OwnPlayerID(), handle->Container(), UICancellationToken());
        // Setup comes after Init, which has handed over the controllers and the token.
        TeamsActivityContentPresenter->Setup();
    }
}

bool TeamsManagementUIRoot::IsOpen() const {
    const auto& handle = UIHandle();
    // The null check has to come first, since the exit task is read through the handle. Once that
    // task completes the screen counts as closed, even while its object is still active.
    return handle != nullptr && GetGameObject().ActiveInHierarchy() && !handle->OnExitIdle().IsCompleted();
}

std::string TeamsManagementUIRoot::SelectedTabName() const {
    const auto* group = Tabs.Get();
    const auto* tab = group != nullptr ? group->SelectedTab() : nullptr;
    return tab != nullptr ? tab->GetGameObject().Name() : std::string();
}

Platform::Async::Task<TeamsManagementUIResult> TeamsManagementUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    if (UIHandle()->HighlightCurrentHelpRequest()) {
        co_await ShowOwnHelpRequest(ct);
    }
    // Linked to ct, so cancelling the screen cancels both waits, while cancelling this source
    // leaves the caller's token alone.
    auto waits = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    auto left = WaitForTeamLeftTeam(waits.Token());
    auto close = WaitForClose(waits.Token());
    auto any = Platform::Async::WhenAny(close, left);
    co_await any;
    // Ends the wait that lost the race; otherwise it would stay pending with its subscription or
    // click listener.
    waits.Cancel();
    // A cancelled wait is not a successful one, so a close click gives Closed. If both waits
    // finished, TeamStateChanged wins.
    co_return TeamsManagementUIResult(left.IsCompletedSuccessfully() ? CompletionType::TeamStateChanged
                                                                     : CompletionType::Closed);
}

Platform::Async::Task<> TeamsManagementUIRoot::ShowOwnHelpRequest(Platform::Async::CancellationToken ct) {
    // Without both references the tab stays as it is, but the highlight below is still asked for.
    if (Tabs && ActivityTab) {
        Tabs->SetSelectedTab(ActivityTab.Get());
        // The page's rows take their places in the next layout pass.
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
    }
    if (TeamsActivityContentPresenter) {
        TeamsActivityContentPresenter->HighlightHelpRequestForUserID(UIHandle()->OwnPlayerID());
    }
}

Platform::Async::Task<> TeamsManagementUIRoot::WaitForClose(Platform::Async::CancellationToken ct) {
    return OnCloseOrBackgroundClickAsync(CloseButton.Get(), std::move(ct));
}

Platform::Async::Task<> TeamsManagementUIRoot::WaitForTeamLeftTeam(Platform::Async::CancellationToken ct) {
    const auto controller = UIHandle()->TeamsController();
    // Both lambdas hold a copy of this source. They use the Try forms because an update and a
    // cancellation can both arrive; the first one settles the task and the later one has no
    // effect.
    Platform::Async::TaskCompletionSource<> left;
    // Any refresh that finds the player in no team: left, removed, or the team deleted.
    Platform::Subscription updates = controller->TeamsStateUpdated().Subscribe(
        [left](const ITeamsController::TeamOption&, TeamsMembershipStatus status) mutable {
            if (status == TeamsMembershipStatus::None) {
                left.TrySetResult();
            }
        });
    auto registration = ct.Register([left]() mutable { left.TrySetCanceled(); });
    auto wait = left.GetTask();
    co_await wait;
}

void TeamsManagementUIRoot::HandleAndroidBackButtonPressed() {
    // The back key presses the same button that WaitForClose waits on, so it ends the screen as a
    // click would.
    if (CloseButton) {
        CloseButton->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
