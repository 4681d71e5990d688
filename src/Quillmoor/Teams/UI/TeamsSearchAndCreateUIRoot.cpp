/*
 * Runs the life of the search-and-create screen: it passes the services to the two tab presenters,
 * then waits for the first of two endings and turns it into a result. IdleWithResult drives this,
 * offering the create tutorial whenever the create tab is shown while WaitForCompletion races a
 * close request against a change of membership. Both waits share one linked token, so the end of
 * the race stops the loser. The handle must be set before Init or the idle phase runs, as both use
 * it without a null check.
 */
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIRoot.h"

#include <memory>
#include <utility>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsCreateController.h"
#include "Quillmoor/Teams/UI/TeamsCreateContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsSearchContentPresenter.h"
#include "Quillmoor/UI/Common/Tabs/Tab.h"
#include "Quillmoor/UI/Common/Tabs/TabContent.h"
#include "Quillmoor/UI/Common/Tabs/TabsGroup.h"

namespace Tarnwick::Quillmoor::Teams {

void TeamsSearchAndCreateUIRoot::Init() {
    const auto& handle = UIHandle();
    // The create presenter gets separate services and the screen's token, while the search
    // presenter gets the whole handle, which also carries the tutorial events.
    if (CreateContentPresenter) {
        CreateContentPresenter->Init(handle->TeamsCreateController(), handle->TeamNameValidator(),
                                     UICancellationToken(), handle->NotEnoughCoinsController());
    }
    if (SearchContentPresenter) {
        SearchContentPresenter->Init(handle);
    }
}

bool TeamsSearchAndCreateUIRoot::IsOpen() const {
    const auto& handle = UIHandle();
    // The null test has to come first, as the last condition dereferences the handle. A screen
    // whose exit has completed counts as closed even if its object is still active.
    return handle != nullptr && GetGameObject().ActiveInHierarchy() && !handle->OnExitIdle().IsCompleted();
}

std::string TeamsSearchAndCreateUIRoot::SelectedTabName() const {
    const auto* group = Tabs.Get();
    const auto* tab = group != nullptr ? group->SelectedTab() : nullptr;
    return tab != nullptr ? tab->GetGameObject().Name() : std::string();
}

Platform::Async::Task<TeamsSearchAndCreateUIResult> TeamsSearchAndCreateUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    // A tab that is already active raises no change to react to, so its state is checked once by
    // hand before the subscription covers later switches.
    if (CreateTabContent && CreateTabContent->IsActive()) {
        UIHandle()->TeamsCreateController()->TryShowCreateTeamTutorial();
    }
    Platform::Subscription tabChanged;
    if (CreateTabContent) {
        tabChanged = CreateTabContent->ActiveStateChanged().Subscribe(
            [this](bool isActive) { HandleCreateTabContentActiveStateChanged(isActive); });
    }
    auto completion = WaitForCompletion(std::move(ct));
    const CompletionType type = co_await completion;
    tabChanged.Dispose();
    co_return TeamsSearchAndCreateUIResult(type);
}

void TeamsSearchAndCreateUIRoot::HandleCreateTabContentActiveStateChanged(bool isActive) {
    if (isActive) {
        UIHandle()->TeamsCreateController()->TryShowCreateTeamTutorial();
    }
}

Platform::Async::Task<TeamsSearchAndCreateUIRoot::CompletionType>
TeamsSearchAndCreateUIRoot::WaitForCompletion(Platform::Async::CancellationToken ct) {
    auto waits = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    // The order of the two waits fixes the index tested below: 0 is the close request, 1 the
    // membership change.
    auto close = WaitForCloseRequested(waits.Token());
    auto stateChanged = WaitForTeamStateChanged(waits.Token());
    auto any = Platform::Async::WhenAny(close, stateChanged);
    const int first = co_await any;
    waits.Cancel();
    co_return first == 1 ? CompletionType::TeamStateChanged : CompletionType::Closed;
}

Platform::Async::Task<> TeamsSearchAndCreateUIRoot::WaitForCloseRequested(
    Platform::Async::CancellationToken ct) {
    return OnCloseOrBackgroundClickAsync(CloseButton.Get(), std::move(ct));
}

Platform::Async::Task<> TeamsSearchAndCreateUIRoot::WaitForTeamStateChanged(
    Platform::Async::CancellationToken ct) {
    const auto controller = UIHandle()->TeamsController();
    Platform::Async::TaskCompletionSource<> changed;
    // Repeated updates are harmless because TrySetResult completes the source once. Other statuses
    // leave the wait pending.
    Platform::Subscription updates = controller->TeamsStateUpdated().Subscribe(
        [changed](const ITeamsController::TeamOption&, TeamsMembershipStatus status) mutable {
            if (status == TeamsMembershipStatus::Member || status == TeamsMembershipStatus::Leader) {
                changed.TrySetResult();
            }
        });
    auto registration = ct.Register([changed]() mutable { changed.TrySetCanceled(); });
    auto wait = changed.GetTask();
    co_await wait;
}

void TeamsSearchAndCreateUIRoot::HandleAndroidBackButtonPressed() {
    // Going through the close button gives the back key the same ending as a click, the Closed
    // result.
    if (CloseButton) {
        CloseButton->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
