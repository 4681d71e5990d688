/*
 * Shows one team in a set of optional widgets and opens its information screen when the info
 * button is clicked. Setup fills the widgets and remembers the team; the click handler later uses
 * that team with the controller and token stored by Init.
 */
#include "Quillmoor/Teams/UI/TeamPresenter.h"

#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/UI/TeamsMemberCountPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsCollectionPresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalogSpriteSwapper.h"

namespace Tarnwick::Quillmoor::Teams {

// Replaces the controller and token even when the team is null, in which case Setup keeps the
// earlier team.
void TeamPresenter::Init(std::shared_ptr<Teams::Team> team, std::shared_ptr<ITeamsController> teamsController,
                         Platform::Async::CancellationToken ct) {
    *teamsController_ = std::move(teamsController);
    *ct_ = std::move(ct);
    Setup(std::move(team));
}

void TeamPresenter::Setup(std::shared_ptr<Teams::Team> team) {
    if (!team) {
        return;
    }
    *team_ = team;
    // Widgets that are not assigned are skipped, so a layout may leave some out.
    if (TeamsLogoPresenter) {
        TeamsLogoPresenter->SetSprite(team->LogoID());
    }
    // Names players typed go in as plain text.
    if (TeamName) {
        TeamName->SetText(team->Name());
    }
    if (TeamID) {
        TeamID->SetText("#" + team->TeamID());
    }
    if (TeamsMemberCountPresenter) {
        TeamsMemberCountPresenter->Setup(team->MemberCount(), team->MaxMemberCount());
    }
    if (TeamsTagsCollectionPresenter) {
        TeamsTagsCollectionPresenter->Populate(team->Tags());
    }
}

// Subscribes on each enable; OnDisable ends the subscription, so a hidden presenter does not
// react.
void TeamPresenter::OnEnable() {
    if (InfoButton) {
        *infoClicked_ = InfoButton->OnClick().Subscribe([this] { HandleInfoButtonClicked(); });
    }
}

void TeamPresenter::OnDisable() {
    infoClicked_->Dispose();
}

void TeamPresenter::HandleInfoButtonClicked() {
    const auto& controller = *teamsController_;
    const auto& team = *team_;
    // A click before Init has supplied both does nothing.
    if (controller && team) {
        Platform::Async::Forget(controller->ShowTeamsInformationUI(team, *ct_));
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
