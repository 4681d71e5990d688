/*
 * Declares the component that shows one team and opens its popup. Init hands over the team
 * together with the controller and a cancellation token, while Setup takes just a team, so the
 * stored team can be replaced without passing the other two again. OnEnable, OnDisable and the
 * info button's handler work on the state kept in the private fields.
 */
#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalogSpriteSwapper;
}

namespace Tarnwick::Quillmoor::Teams {

class ITeamsController;
class Team;
class TeamsMemberCountPresenter;
class TeamsTagsCollectionPresenter;

// The header of the player's team: logo, name, "#" code, members of the most and tags. Its info button
// opens the team's information popup, where the player leaves and the leader edits.
class TeamPresenter final : public Platform::Engine::Component {
public:
    TeamPresenter() = default;
    TeamPresenter(const TeamPresenter&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<UI::SpriteCatalogSpriteSwapper> TeamsLogoPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TeamName;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TeamID;
    Platform::Engine::ObjectRef<Platform::Ui::Button> InfoButton;
    // Here and below the field has the same name as its type, so the type is written with its
    // namespace; inside the class the bare name means the field.
    Platform::Engine::ObjectRef<Teams::TeamsMemberCountPresenter> TeamsMemberCountPresenter;
    Platform::Engine::ObjectRef<Teams::TeamsTagsCollectionPresenter> TeamsTagsCollectionPresenter;

    void Init(std::shared_ptr<Teams::Team> team, std::shared_ptr<ITeamsController> teamsController,
              Platform::Async::CancellationToken ct);
    void Setup(std::shared_ptr<Teams::Team> team);

    // Returns a reference to the presenter's own pointer, so copy it to keep the team beyond the
    // presenter's life. Inside the class this method hides the type of the same name, hence
    // Teams::Team in the signatures.
    [[nodiscard]] const std::shared_ptr<Teams::Team>& Team() const { return *team_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleInfoButtonClicked();

    Platform::Engine::RuntimeOnly<std::shared_ptr<Teams::Team>> team_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<ITeamsController>> teamsController_;
    Platform::Engine::RuntimeOnly<Platform::Async::CancellationToken> ct_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> infoClicked_;
};

}  // namespace Tarnwick::Quillmoor::Teams
