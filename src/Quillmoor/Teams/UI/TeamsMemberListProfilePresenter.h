#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/TeamsMembershipStatus.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Ui {
class Button;
class Image;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Teams {

class ITeamMemberProfile;
class ITeamsManagementController;
class Team;

// One row of the member list: avatar, town name, the leader's icon or a join request's note, and the
// leader's actions on the member. The promote button also marks the leader's own row, without an action.
class TeamsMemberListProfilePresenter final : public Platform::Engine::Component {
public:
    using ProfilePtr = std::shared_ptr<const ITeamMemberProfile>;

    TeamsMemberListProfilePresenter() = default;
    TeamsMemberListProfilePresenter(const TeamsMemberListProfilePresenter&) = default;

    // Template settings.
    // The avatar view (an IPlayerAvatarPresenter).
    Platform::Engine::ObjectRef<Platform::Engine::Component> PlayerAvatarPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Text> NameLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Text> JoinDescriptionLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Image> LeaderIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Button> AcceptButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> RejectButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PromoteButton;

    void Inject(Platform::Di::Container& container);
    using InjectMethod =
        Platform::Di::InjectMethod<&TeamsMemberListProfilePresenter::Inject, Platform::Di::Container>;

    void Init(const std::shared_ptr<Teams::Team>& team,
              std::shared_ptr<ITeamsManagementController> teamsManagementController, ProfilePtr profile);

    [[nodiscard]] const Tarnwick::Common::Option<ProfilePtr>& TeamMemberProfile() const { return *profile_; }
    // The row's member as a status in the team: Leader, Member or Candidate.
    [[nodiscard]] TeamsMembershipStatus RowStatus() const { return *rowStatus_; }

private:
    void HandleAcceptClicked();
    void HandleRejectClicked();
    void HandlePromoteClicked();

    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<std::shared_ptr<ITeamsManagementController>>>
        teamsManagementController_;
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<ProfilePtr>> profile_;
    Platform::Engine::RuntimeOnly<TeamsMembershipStatus> rowStatus_;
};

}  // namespace Tarnwick::Quillmoor::Teams
