/*
 * Fills one member row from a team and a profile, and turns clicks on its buttons into calls on
 * the management controller. Init compares the viewer's status in the team with the status of the
 * row's member to decide which parts show and which buttons act. It also stores the controller and
 * the profile, which the click handlers read back at the time of the click. Init may run again on
 * the same row, because it replaces the stored state and the listeners.
 */
#include "Quillmoor/Teams/UI/TeamsMemberListProfilePresenter.h"

#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/PlayerProfile/UI/IPlayerAvatarPresenter.h"
#include "Quillmoor/Teams/ITeamMemberProfile.h"
#include "Quillmoor/Teams/ITeamsManagementController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsMembershipStatusExtensions.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

// Switches the part's whole game object, and skips null so that a template may leave a part out.
void Show(Platform::Engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void TeamsMemberListProfilePresenter::Inject(Platform::Di::Container& container) {
    // The reference is typed as a plain Component, so the cast finds out whether the avatar takes
    // injection. It gives null both for a missing avatar and for one without that interface.
    if (auto* avatar = dynamic_cast<Platform::Di::IInjectable*>(PlayerAvatarPresenter.Get())) {
        avatar->InjectDependencies(container);
    }
}

// The team and the profile must not be null, since both are dereferenced unchecked. The controller
// may be null.
void TeamsMemberListProfilePresenter::Init(
    const std::shared_ptr<Teams::Team>& team,
    std::shared_ptr<ITeamsManagementController> teamsManagementController, ProfilePtr profile) {
    *teamsManagementController_ = {};
    // A null controller leaves the Option empty, so the loops in the click handlers run zero times
    // instead of calling through a null pointer.
    if (teamsManagementController) {
        *teamsManagementController_ = std::move(teamsManagementController);
    }
    *profile_ = profile;
    const TeamsMembershipStatus row = TeamsMembershipStatusExtensions::ToMembershipStatus(profile->State());
    *rowStatus_ = row;
    const bool viewerLeads = team->MembershipStatus() == TeamsMembershipStatus::Leader;
    const bool rowLeads = row == TeamsMembershipStatus::Leader;
    const bool rowIsRequest = row == TeamsMembershipStatus::Candidate;

    if (NameLabel) {
        NameLabel->SetText(profile->TownName().GetOrElse(std::string()));
    }
    Show(LeaderIcon.Get(), rowLeads);
    Show(JoinDescriptionLabel.Get(), rowIsRequest);
    if (auto* avatar = dynamic_cast<PlayerProfile::IPlayerAvatarPresenter*>(PlayerAvatarPresenter.Get())) {
        avatar->UpdateAvatarVisuals(*profile);
    }

    // A reused row drops the actions of the member it showed before.
    for (auto* button : {AcceptButton.Get(), RejectButton.Get(), PromoteButton.Get()}) {
        if (button != nullptr) {
            // The listeners capture just this row, so one left over from an earlier Init would
            // send a second request for the current profile.
            button->OnClick().RemoveAllListeners();
        }
    }
    // For a viewer who leads, a candidate's row gets accept and reject, a member's row gets reject
    // and promote, and the leader's row gets the promote button without a click action. For other
    // viewers all three flags are false.
    const bool mayAccept = rowIsRequest && viewerLeads;
    const bool mayReject = viewerLeads && !rowLeads;
    const bool mayPromote = viewerLeads && !rowLeads && !rowIsRequest;
    Show(AcceptButton.Get(), mayAccept);
    Show(RejectButton.Get(), mayReject);
    Show(PromoteButton.Get(), rowLeads || mayPromote);
    if (mayAccept && AcceptButton) {
        AcceptButton->OnClick().AddListener([this] { HandleAcceptClicked(); });
    }
    if (mayReject && RejectButton) {
        RejectButton->OnClick().AddListener([this] { HandleRejectClicked(); });
    }
    if (PromoteButton) {
        // On the leader's row it only marks the leader.
        PromoteButton->SetInteractable(mayPromote);
        if (mayPromote) {
            PromoteButton->OnClick().AddListener([this] { HandlePromoteClicked(); });
        }
    }
}

void TeamsMemberListProfilePresenter::HandleAcceptClicked() {
    // Looping over an Option visits its value once, or not at all when it is empty. The call is
    // not awaited, and its token is tied to the destruction of this row.
    for (const auto& controller : *teamsManagementController_) {
        for (const auto& profile : *profile_) {
            Platform::Async::Forget(controller->AcceptJoinRequest(profile, GetCancellationTokenOnDestroy()));
        }
    }
}

void TeamsMemberListProfilePresenter::HandleRejectClicked() {
    for (const auto& controller : *teamsManagementController_) {
        for (const auto& profile : *profile_) {
            // One button serves members and candidates alike: the controller gets the profile, not
            // the status stored for the row.
            Platform::Async::Forget(
                controller->KickMemberOrRejectJoinRequest(profile, GetCancellationTokenOnDestroy()));
        }
    }
}

void TeamsMemberListProfilePresenter::HandlePromoteClicked() {
    for (const auto& controller : *teamsManagementController_) {
        for (const auto& profile : *profile_) {
            Platform::Async::Forget(controller->PromoteTeamMember(profile, GetCancellationTokenOnDestroy()));
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
