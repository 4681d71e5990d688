/*
 * Draws one team and waits for the player to choose what to do with it. Init draws the handle's
 * team and then subscribes to the edit button and the controller's news; each piece of news either
 * redraws the popup or presses its close button. IdleWithResult runs beside this, racing the
 * clicks on the action buttons against closing and turning the winner into the result. The two
 * sides share the team drawn last, which decides whether news concerns this popup.
 */
#include "Quillmoor/Teams/UI/TeamsInformationUIRoot.h"

#include <string>
#include <utility>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/UI/TeamsAvailableActionSceneObjectGroup.h"
#include "Quillmoor/Teams/UI/TeamsAvailableActionStatusExtensions.h"
#include "Quillmoor/Teams/UI/TeamsTagsCollectionPresenter.h"
#include "Quillmoor/UI/Common/BooleanSpriteSwapper.h"
#include "Quillmoor/UI/Common/SpriteCatalogSpriteSwapper.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

bool IsInTeam(TeamsMembershipStatus status) {
    return status != TeamsMembershipStatus::None;
}

}  // namespace

void TeamsInformationUIRoot::Init() {
    // Draws before subscribing, because news is dropped while no team has been drawn.
    UpdateVisualization(UIHandle()->Team());
    // Drops the subscription of an earlier Init, so one click doesn't open the edit screen twice.
    editClicked_->Dispose();
    if (EditButton) {
        *editClicked_ = EditButton->OnClick().Subscribe([this] { HandleEditButtonClicked(); });
    }
    if (const auto& controller = UIHandle()->TeamsController()) {
        *stateUpdated_ = controller->TeamsStateUpdated().Subscribe(
            [this](const Tarnwick::Common::Option<TeamPtr>& team, TeamsMembershipStatus status) {
                OnTeamsStateUpdated(team, status);
            });
    }
}

// Both handlers capture this, so they must be gone before the object is.
void TeamsInformationUIRoot::OnDestroy() {
    stateUpdated_->Dispose();
    editClicked_->Dispose();
}

void TeamsInformationUIRoot::HandleEditButtonClicked() {
    // The popup stays beneath and redraws when the saved change refreshes the team.
    if (const auto& controller = UIHandle()->TeamsController()) {
        // Not awaited: the click handler returns at once, and the edit screen gets this screen's
        // cancellation token.
        Platform::Async::Forget(controller->ShowTeamsEditTeamInformationUI(UICancellationToken()));
    }
}

// True from the moment a handle is set until its idle phase completes, and only while the object
// is active in the scene. The null test must come first, as the last test reads the handle.
bool TeamsInformationUIRoot::IsOpen() const {
    const auto& handle = UIHandle();
    return handle != nullptr && GetGameObject().ActiveInHierarchy() && !handle->OnExitIdle().IsCompleted();
}

void TeamsInformationUIRoot::UpdateVisualization(const TeamPtr& team) {
    // Without a team the earlier drawing and team_ stay as they are.
    if (!team) {
        return;
    }
    *team_ = team;
    if (TeamsLogoSwapper) {
        TeamsLogoSwapper->SetSprite(team->LogoID());
    }
    if (TeamName) {
        TeamName->SetText(team->Name());
    }
    if (TeamId) {
        TeamId->SetText("#" + team->TeamID());
    }
    if (TeamLevel) {
        TeamLevel->SetText(std::to_string(team->MinLevel()));
    }
    if (TeamTypeIconSwapper) {
        TeamTypeIconSwapper->SetState(team->IsOpen());
    }
    if (TeamTagsPresenter) {
        TeamTagsPresenter->Populate(team->Tags());
    }
    if (ButtonsActivationGroup) {
        ButtonsActivationGroup->Show(
            TeamsAvailableActionStatusExtensions::ToAvailableActionStatus(team->MembershipStatus(), *team));
    }
    if (EditButton) {
        // Set on each redraw, so the button comes or goes when the leadership changes while the
        // popup is open.
        EditButton->GetGameObject().SetActive(team->MembershipStatus() == TeamsMembershipStatus::Leader);
    }
    // The level is the one from opening, the team the newest. With a minimum of 20, level 20 may
    // join and level 19 may not; a full team turns both away.
    const bool mayJoin = UIHandle()->PlayerLevel() >= team->MinLevel() && !team->IsFull();
    for (auto* button : {JoinButton.Get(), RequestJoinButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(mayJoin);
        }
    }
}

void TeamsInformationUIRoot::OnTeamsStateUpdated(const Tarnwick::Common::Option<TeamPtr>& team,
                                                 TeamsMembershipStatus /*status*/) {
    // A copy, so the team shown before stays alive even when UpdateVisualization replaces team_.
    const TeamPtr shown = *team_;
    if (!shown) {
        return;
    }
    // No team becomes a null pointer, so it takes the same path below as another team.
    const TeamPtr reported = team.GetOrElse(nullptr);
    // Compares ids, not pointers: a refreshed team may arrive as a new object.
    if (reported && reported->GroupID() == shown->GroupID()) {
        UpdateVisualization(reported);
        return;
    }
    // Another team's news, or none: only the player's own team, now left, closes the popup.
    if (IsInTeam(shown->MembershipStatus()) && CloseButton) {
        // Going through the button ends the close wait in IdleWithResult, so the popup finishes
        // with Closed as if the player had tapped it.
        CloseButton->Press();
    }
}

Platform::Async::Task<TeamsInformationUIResult> TeamsInformationUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    // Linked, so cancelling ct ends the waits too, while cancelling idle leaves the caller's token
    // alone.
    auto idle = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    auto join = JoinButton->OnClickAsync(idle.Token());
    auto leave = LeaveTeamButton->OnClickAsync(idle.Token());
    auto request = RequestJoinButton->OnClickAsync(idle.Token());
    auto cancel = CancelRequestButton->OnClickAsync(idle.Token());
    auto close = OnCloseOrBackgroundClickAsync(CloseButton.Get(), idle.Token());
    auto any = Platform::Async::WhenAny(close, join, leave, request, cancel);
    co_await any;
    // Ends the waits that lost, so none goes on listening to its button.
    idle.Cancel();
    ResultEnum state = ResultEnum::Closed;
    // A cancelled wait has not completed successfully, so only a real click names an action.
    // Closing needs no test, since state starts as Closed. Should two clicks have completed, the
    // earlier test wins, for example join before leave.
    if (join.IsCompletedSuccessfully()) {
        state = ResultEnum::JoinTeam;
    } else if (leave.IsCompletedSuccessfully()) {
        state = ResultEnum::LeaveTeam;
    } else if (request.IsCompletedSuccessfully()) {
        state = ResultEnum::JoinRequested;
    } else if (cancel.IsCompletedSuccessfully()) {
        state = ResultEnum::RequestCancelled;
    }
    co_return TeamsInformationUIResult(state);
}

void TeamsInformationUIRoot::HandleAndroidBackButtonPressed() {
    if (CloseButton) {
        CloseButton->Press();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
