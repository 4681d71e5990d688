/*
 * Declares a component that gets its parts in two stages: the object references are template
 * settings, and Init then takes the player's ID, the team, the controller, the container, the
 * tutorial flag and a cancellation token. What belongs to the running page sits in RuntimeOnly
 * fields, mostly as Options that are empty until something is stored. RefreshTeamMemberList
 * redraws the rows on request, and Team, IsRefreshing and ShownRows let other code, such as the
 * automation dump, read the outcome.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Reactive/IReadOnlyReactiveProperty.h"
#include "Quillmoor/Teams/TeamsMembershipStatus.h"
#include "Quillmoor/Teams/UI/TeamMemberProfileComparerForUI.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Text;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalogSpriteSwapper;
}

namespace Tarnwick::Quillmoor::Teams {

class ITeamMemberProfile;
class ITeamsController;
class Team;
class TeamMemberProfileCollectionPresenter;
class TeamPresenter;
class TeamsMemberListProfilePresenter;

// The members page of the management screen: the team's header and its member rows, fetched afresh on
// every news of the team. A leader also sees the join requests, on top. While the management tutorial
// runs, example rows cover the real ones.
class TeamsMemberListContentPresenter final : public Platform::Engine::Component {
public:
    using ProfilePtr = std::shared_ptr<const ITeamMemberProfile>;
    using TeamPtr = std::shared_ptr<Teams::Team>;
    using TutorialFlag = std::shared_ptr<const Platform::Reactive::IReadOnlyReactiveProperty<bool>>;

    TeamsMemberListContentPresenter() = default;
    TeamsMemberListContentPresenter(const TeamsMemberListContentPresenter&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Teams::TeamPresenter> TeamPresenter;
    Platform::Engine::ObjectRef<Teams::TeamMemberProfileCollectionPresenter>
        TeamMemberProfileCollectionPresenter;
    // The leader and non-leader examples are separate lists. The automation dump adds up the
    // active rows of both, so its count alone does not tell which list is on screen.
    std::vector<Platform::Engine::ObjectRef<TeamsMemberListProfilePresenter>>
        FakeTeamMembersForLeaderTutorial;
    std::vector<Platform::Engine::ObjectRef<TeamsMemberListProfilePresenter>>
        FakeTeamMembersForNonLeaderTutorial;
    Platform::Engine::ObjectRef<Platform::Ui::Text> FakePlayerNameForLeaderTutorial;
    Platform::Engine::ObjectRef<Platform::Ui::Text> FakePlayerNameForNonLeaderTutorial;
    Platform::Engine::ObjectRef<UI::SpriteCatalogSpriteSwapper> FakePlayerImageForLeaderTutorial;
    Platform::Engine::ObjectRef<UI::SpriteCatalogSpriteSwapper> FakePlayerImageForNonLeaderTutorial;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> SpacingToHideRealMembersInTutorial;

    // The tutorial flag is the one argument without a field of its own here, so code that needs
    // its value later has to get it in another way than from a member.
    void Init(std::string ownPlayerID, TeamPtr team, std::shared_ptr<ITeamsController> teamsController,
              std::shared_ptr<Platform::Di::Container> container,
              const TutorialFlag& isManagementTutorialActive, Platform::Async::CancellationToken ct);

    // Fetches the members and redraws the rows. Asked while a refresh runs, one more runs after it.
    Platform::Async::Task<> RefreshTeamMemberList(Platform::Async::CancellationToken ct);

    // The reference points into this component, so a caller that needs the team past a later
    // update or past the component's life must copy the Option.
    [[nodiscard]] const Tarnwick::Common::Option<TeamPtr>& Team() const { return *team_; }
    [[nodiscard]] bool IsRefreshing() const { return *isRefreshingTeamMembers_; }
    // The member rows shown, top to bottom.
    [[nodiscard]] std::vector<const TeamsMemberListProfilePresenter*> ShownRows() const;

protected:
    void OnDestroy() override;

private:
    class RefreshScope;

    [[nodiscard]] Platform::Async::Task<> RefreshOnce(Platform::Async::CancellationToken ct);
    void HandlePresenterCreated(TeamsMemberListProfilePresenter& row, const ProfilePtr& profile, int index);
    void OnTeamsStateUpdated(const Tarnwick::Common::Option<TeamPtr>& team);
    void SetFakeTeamMembersVisibility(bool isTutorialActive);
    void SetFakeMainCharacterDetails(const std::vector<ProfilePtr>& profiles);
    void SetRowsShown(bool shown);
    [[nodiscard]] bool PlayerLeads() const;

    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<TeamMemberProfileComparerForUI>>
        teamMemberProfileComparer_;
    // Holds a share in the team, so the team stays alive while the page refers to it. An empty
    // Option means there is no team, which is a different state from an Option that holds a null
    // pointer.
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<TeamPtr>> team_;
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<std::shared_ptr<ITeamsController>>>
        teamsController_;
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<std::shared_ptr<Platform::Di::Container>>>
        container_;
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<Platform::Async::CancellationToken>> ct_;
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<std::string>> ownPlayerID_;
    Platform::Engine::RuntimeOnly<bool> isRefreshingTeamMembers_;
    // A flag rather than a counter, so requests made during one refresh merge: three of them while
    // a fetch is running lead to one further run, not three.
    Platform::Engine::RuntimeOnly<bool> refreshRequested_;
    // Members are destroyed in reverse order of declaration, so as the last field this
    // subscription goes first, before the state that a team update works on. Keep it last when
    // adding fields.
    Platform::Engine::RuntimeOnly<Platform::Subscription> stateUpdated_;
};

}  // namespace Tarnwick::Quillmoor::Teams
