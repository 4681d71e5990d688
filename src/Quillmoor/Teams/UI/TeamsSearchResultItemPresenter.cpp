/*
 * Fills one result row from a team and keeps it current. Init supplies the controller and follows
 * joins and leaves, Setup writes the team into the controls, and a membership event for the same
 * team leads back to Setup. The row is built to be reused: Setup can be called repeatedly with
 * different teams, and tag chips are hidden and refilled rather than destroyed. A click reads the
 * controller and team stored at that moment.
 */
#include "Quillmoor/Teams/UI/TeamsSearchResultItemPresenter.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/UI/TeamsAvailableActionSceneObjectGroup.h"
#include "Quillmoor/Teams/UI/TeamsAvailableActionStatusExtensions.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"

namespace Tarnwick::Quillmoor::Teams {

// All three buttons share one handler, so it makes no difference to the click which of them the
// row is showing.
void TeamsSearchResultItemPresenter::Awake() {
    for (auto* button : {JoinButton.Get(), RequestButton.Get(), CancelButton.Get()}) {
        if (button != nullptr) {
            buttons_->push_back(button->OnClick().Subscribe([this] { ShowTeamInfo(); }));
        }
    }
}

void TeamsSearchResultItemPresenter::OnDestroy() {
    buttons_->clear();
    membership_->clear();
}

// A second call replaces the controller and drops the earlier subscriptions, so one event isn't
// handled twice. With a null controller the row follows nothing.
void TeamsSearchResultItemPresenter::Init(std::shared_ptr<ITeamsController> teamsController) {
    *teamsController_ = std::move(teamsController);
    membership_->clear();
    if (const auto& controller = *teamsController_) {
        const auto follow = [this](const std::shared_ptr<Teams::Team>& team) { OnMembershipChanged(team); };
        membership_->push_back(controller->CurrentUserJoinedTeam().Subscribe(follow));
        membership_->push_back(controller->CurrentUserLeftTeam().Subscribe(follow));
    }
}

void TeamsSearchResultItemPresenter::OnMembershipChanged(const std::shared_ptr<Teams::Team>& team) {
    const auto& shown = *team_;
    // Teams are matched by GroupID, not by pointer, since the event may bring another object for
    // the same team. That object then replaces the stored one.
    if (team && shown && team->GroupID() == shown->GroupID()) {
        Setup(team);
    }
}

// Stores the team and redraws the row from it. A null team is stored too, but the old name, logo
// and chips stay as they were.
void TeamsSearchResultItemPresenter::Setup(std::shared_ptr<Teams::Team> team) {
    *team_ = std::move(team);
    const auto& shown = *team_;
    if (!shown) {
        return;
    }
    if (NameLabel) {
        NameLabel->SetText(shown->Name());
    }
    if (TeamLogo && TeamsLogosCatalog) {
        Platform::Ui::SpritePtr logo;
        TeamsLogosCatalog->TryResolve(shown->LogoID(), logo);
        // When the catalog gives no sprite for the logo, its fallback is used, so a reused row
        // doesn't keep the previous team's logo.
        TeamLogo->SetSprite(logo ? logo : TeamsLogosCatalog->Fallback);
    }
    if (LocalizationParamsManager) {
        LocalizationParamsManager->SetParameterValue(ParamMemberCount, std::to_string(shown->MemberCount()),
                                                     false);
        LocalizationParamsManager->SetParameterValue(ParamMaxMemberCount,
                                                     std::to_string(shown->MaxMemberCount()), false);
    }
    // Chips are matched to tags by index and made when needed. With 3 chips and 1 tag, chip 0 is
    // refilled and chips 1 and 2 are hidden; a later team with 4 tags reuses all three and adds
    // one.
    auto& chips = *createdTeamTagPresenters_;
    const auto& tags = shown->Tags();
    for (std::size_t index = 0; index < tags.size(); ++index) {
        if (index >= chips.size()) {
            if (!TeamsTagPresenterTemplate || !TagsContainer) {
                // Without a template or container no chip can be made, so the remaining tags are
                // left out while the rest of the row is still filled.
                break;
            }
            TeamsTagPresenter* chip =
                Platform::Engine::Object::Instantiate(*TeamsTagPresenterTemplate, TagsContainer.Get());
            chip->SetInteractable(false);
            chips.emplace_back(chip);
        }
        if (TeamsTagPresenter* chip = chips[index].Get()) {
            chip->GetGameObject().SetActive(true);
            chip->Setup(tags[index]);
        }
    }
    // Hides the chips beyond the tag count, which would otherwise show tags of the previous team.
    for (std::size_t index = tags.size(); index < chips.size(); ++index) {
        if (TeamsTagPresenter* chip = chips[index].Get()) {
            chip->GetGameObject().SetActive(false);
        }
    }
    if (AvailableActionSceneObjectGroup) {
        AvailableActionSceneObjectGroup->Show(
            TeamsAvailableActionStatusExtensions::ToAvailableActionStatus(shown->MembershipStatus(), *shown));
    }
}

std::vector<TeamsTagPresenter*> TeamsSearchResultItemPresenter::ShownChips() const {
    std::vector<TeamsTagPresenter*> shown;
    for (const auto& chip : *createdTeamTagPresenters_) {
        if (chip && chip->GetGameObject().ActiveSelf()) {
            shown.push_back(chip.Get());
        }
    }
    return shown;
}

// Works on the team set last, so the handlers made in Awake stay right when a pooled row is given
// another team.
void TeamsSearchResultItemPresenter::ShowTeamInfo() {
    const auto& controller = *teamsController_;
    const auto& team = *team_;
    if (!controller || !team) {
        TWDebug::LogError("Unable to show team info: Teams controller and team not set.");
        return;
    }
    Platform::Async::Forget(controller->ShowTeamsInformationUI(team, GetCancellationTokenOnDestroy()));
}

}  // namespace Tarnwick::Quillmoor::Teams
