#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/TeamsMembershipStatus.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIHandle.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIResult.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::UI::Common {
class BooleanSpriteSwapper;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalogSpriteSwapper;
}

namespace Tarnwick::Quillmoor::Teams {

class TeamsAvailableActionSceneObjectGroup;
class TeamsTagsCollectionPresenter;

// A team's logo, name, code, minimum level, type and tags with the one action the player may take on it.
// It only names the action in its result; the teams controller carries it out. It follows the news of
// the team it shows and closes when the player is no longer in the team it showed as theirs. Its leader
// also has an edit button.
class TeamsInformationUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<TeamsInformationUIHandle, TeamsInformationUIResult> {
public:
    using Result = TeamsInformationUIResult;
    using ResultEnum = TeamsInformationUIResultState;
    using TeamPtr = std::shared_ptr<Teams::Team>;
    static constexpr std::string_view TypeName = "TeamsInformationUIRoot";

    TeamsInformationUIRoot() = default;
    TeamsInformationUIRoot(const TeamsInformationUIRoot&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<UI::SpriteCatalogSpriteSwapper> TeamsLogoSwapper;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TeamName;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TeamId;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TeamLevel;
    Platform::Engine::ObjectRef<Tarnwick::UI::Common::BooleanSpriteSwapper> TeamTypeIconSwapper;
    Platform::Engine::ObjectRef<TeamsTagsCollectionPresenter> TeamTagsPresenter;
    Platform::Engine::ObjectRef<TeamsAvailableActionSceneObjectGroup> ButtonsActivationGroup;
    Platform::Engine::ObjectRef<Platform::Ui::Button> LeaveTeamButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> RequestJoinButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CancelRequestButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> JoinButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> EditButton;

    // The team drawn now.
    [[nodiscard]] const TeamPtr& ShownTeam() const { return *team_; }
    [[nodiscard]] bool IsOpen() const;

    void UpdateVisualization(const TeamPtr& team);

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<Result> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;
    void OnDestroy() override;

private:
    void HandleEditButtonClicked();
    void OnTeamsStateUpdated(const Tarnwick::Common::Option<TeamPtr>& team, TeamsMembershipStatus status);

    Platform::Engine::RuntimeOnly<TeamPtr> team_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> stateUpdated_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> editClicked_;
};

}  // namespace Tarnwick::Quillmoor::Teams
