/*
 * Declares the row component for a found team. The template fields are optional and checked before
 * use; the runtime members hold the controller, the team shown, the chips made so far and two
 * groups of subscriptions. Init comes before Setup in normal use, because without a controller a
 * click just logs an error.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Localization {
class LocalizationParamsManager;
}
namespace Platform::Ui {
class Button;
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}

namespace Tarnwick::Quillmoor::Teams {

class ITeamsController;
class Team;
class TeamsAvailableActionSceneObjectGroup;
class TeamsTagPresenter;

// One team found: logo, name, members of the maximum, tags and the action the player may take. Every
// action button opens the team's information popup, which carries the action out; the row follows the
// player's joins and leaves of its team.
class TeamsSearchResultItemPresenter final : public Platform::Engine::Component {
public:
    TeamsSearchResultItemPresenter() = default;
    TeamsSearchResultItemPresenter(const TeamsSearchResultItemPresenter&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Text> NameLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Image> TeamLogo;
    // Looked up by the team's logo id; without it the logo image is left unchanged.
    std::shared_ptr<UI::SpriteCatalog> TeamsLogosCatalog;
    Platform::Engine::ObjectRef<Platform::Ui::Button> JoinButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> RequestButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CancelButton;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> TagsContainer;
    Platform::Engine::ObjectRef<TeamsTagPresenter> TeamsTagPresenterTemplate;
    // Parameter names handed to the localization manager, which have to match those used in the
    // localized text.
    std::string ParamMemberCount = "AMOUNT";
    std::string ParamMaxMemberCount = "MAX_AMOUNT";
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> LocalizationParamsManager;
    Platform::Engine::ObjectRef<TeamsAvailableActionSceneObjectGroup> AvailableActionSceneObjectGroup;

    void Init(std::shared_ptr<ITeamsController> teamsController);
    // May be called any number of times, once for each team the row shows and again when its
    // membership changes.
    void Setup(std::shared_ptr<Teams::Team> team);

    // Refers to the stored pointer, so it changes with the next Setup and can be null. The
    // method's name hides the class Team in here, which is why the type is written Teams::Team.
    [[nodiscard]] const std::shared_ptr<Teams::Team>& Team() const { return *team_; }
    // The chips shown now.
    [[nodiscard]] std::vector<TeamsTagPresenter*> ShownChips() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMembershipChanged(const std::shared_ptr<Teams::Team>& team);
    void ShowTeamInfo();

    Platform::Engine::RuntimeOnly<std::shared_ptr<ITeamsController>> teamsController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Teams::Team>> team_;
    // Every chip made for this row, hidden ones included. It grows to the largest tag count seen
    // and isn't shrunk.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<TeamsTagPresenter>>>
        createdTeamTagPresenters_;
    // Filled once in Awake, and kept apart from membership_ so that a new Init doesn't drop the
    // click handlers.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> buttons_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> membership_;
};

}  // namespace Tarnwick::Quillmoor::Teams
