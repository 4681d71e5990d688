/*
 * Fills the members page and keeps it current. Init stores the inputs, starts a first refresh and
 * subscribes to team updates; an update replaces the stored team and asks for another refresh.
 * RefreshTeamMemberList lets one refresh run at a time and folds requests made meanwhile into a
 * further pass, while RefreshOnce fetches, filters, sorts and populates. The fetched profiles also
 * supply the player's name and avatar for the tutorial's example rows.
 */
#include "Quillmoor/Teams/UI/TeamsMemberListContentPresenter.h"

#include <algorithm>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Reactive/AddTo.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/ITeamMemberProfile.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsManagementController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/UI/TeamMemberProfileCollectionPresenter.h"
#include "Quillmoor/Teams/UI/TeamPresenter.h"
#include "Quillmoor/Teams/UI/TeamsMemberListProfilePresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalogSpriteSwapper.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

constexpr const char* MissingInputsError =
    "Team and TeamsController not available when creating team member list item.";

void ShowAll(const std::vector<Platform::Engine::ObjectRef<TeamsMemberListProfilePresenter>>& rows,
             bool shown) {
    for (const auto& row : rows) {
        if (row) {
            row->GetGameObject().SetActive(shown);
        }
    }
}

}  // namespace

// Shows the rows again and frees the list for the next refresh however the refresh ends: done, failed,
// cancelled or dropped with the screen.
class TeamsMemberListContentPresenter::RefreshScope {
public:
    explicit RefreshScope(TeamsMemberListContentPresenter& owner) : owner_(&owner), self_(&owner) {
        *owner_->isRefreshingTeamMembers_ = true;
        owner_->SetRowsShown(false);
    }
    // Not copyable, since a copy's destructor would show the rows and clear the flag while the
    // refresh still runs.
    RefreshScope(const RefreshScope&) = delete;
    RefreshScope& operator=(const RefreshScope&) = delete;
    ~RefreshScope() {
        // The component can be destroyed while a fetch is awaited. owner_ is a raw pointer and
        // must not be followed then, so the engine reference decides.
        if (self_) {
            owner_->SetRowsShown(true);
            *owner_->isRefreshingTeamMembers_ = false;
        }
    }
    [[nodiscard]] bool OwnerAlive() const { return static_cast<bool>(self_); }

private:
    TeamsMemberListContentPresenter* owner_;
    Platform::Engine::ObjectRef<Platform::Engine::Component> self_;
};

void TeamsMemberListContentPresenter::Init(std::string ownPlayerID, TeamPtr team,
                                           std::shared_ptr<ITeamsController> teamsController,
                                           std::shared_ptr<Platform::Di::Container> container,
                                           const TutorialFlag& isManagementTutorialActive,
                                           Platform::Async::CancellationToken ct) {
    *teamMemberProfileComparer_ = TeamMemberProfileComparerForUI(ownPlayerID);
    *ownPlayerID_ = std::move(ownPlayerID);
    *team_ = team;
    *teamsController_ = teamsController;
    *container_ = std::move(container);
    *ct_ = ct;

    if (TeamPresenter) {
        TeamPresenter->Init(team, teamsController, ct);
    }
    // The fields above must be stored before this call, because RefreshOnce reads them and gives
    // up without a comparer, team or controller.
    Platform::Async::Forget(RefreshTeamMemberList(ct));
    // Hidden first, so the examples stay away when no tutorial flag is passed.
    SetFakeTeamMembersVisibility(false);
    if (isManagementTutorialActive) {
        // The handler captures this, so the subscription is tied to the life of the game object.
        Platform::Reactive::AddTo(isManagementTutorialActive->Subscribe(
                                      [this](const bool& active) { SetFakeTeamMembersVisibility(active); }),
                                  GetGameObject());
    }
    // Drops the subscription of an earlier Init, so a second call does not handle an update twice
    // and a call without a controller leaves none behind.
    stateUpdated_->Dispose();
    if (teamsController) {
        *stateUpdated_ = teamsController->TeamsStateUpdated().Subscribe(
            [this](const Tarnwick::Common::Option<TeamPtr>& reported, TeamsMembershipStatus /*status*/) {
                OnTeamsStateUpdated(reported);
            });
    }
}

void TeamsMemberListContentPresenter::OnDestroy() {
    // The handler captures this and must not run after the component is gone.
    stateUpdated_->Dispose();
}

void TeamsMemberListContentPresenter::OnTeamsStateUpdated(const Tarnwick::Common::Option<TeamPtr>& team) {
    *team_ = team;
    // Looping over an option runs once for a value and not at all when it is empty, so a report
    // without a team leaves the header as it was.
    for (const TeamPtr& reported : team) {
        if (TeamPresenter) {
            TeamPresenter->Setup(reported);
        }
    }
    // Empty until Init has stored a token, in which case no refresh starts.
    for (const auto& ct : *ct_) {
        Platform::Async::Forget(RefreshTeamMemberList(ct));
    }
}

Platform::Async::Task<> TeamsMemberListContentPresenter::RefreshTeamMemberList(
    Platform::Async::CancellationToken ct) {
    if (*isRefreshingTeamMembers_) {
        // A refresh asked for now could see a change the running one missed: run one more after it.
        *refreshRequested_ = true;
        co_return;
    }
    // Lives across all passes of the loop, so the rows stay hidden until the last one ends.
    const RefreshScope scope(*this);
    bool again = true;
    // Three updates during one fetch set the same flag and lead to one further pass, not three.
    // That pass runs with the token of the call that started the loop.
    while (again) {
        *refreshRequested_ = false;
        auto refresh = RefreshOnce(ct);
        co_await refresh;
        // OwnerAlive has to be tested first, because refreshRequested_ belongs to the component
        // and cannot be read once that is destroyed.
        again = scope.OwnerAlive() && *refreshRequested_ && !ct.IsCancellationRequested();
    }
}

Platform::Async::Task<> TeamsMemberListContentPresenter::RefreshOnce(Platform::Async::CancellationToken ct) {
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    // The fetch works on the team as it is now. PlayerLeads and HandlePresenterCreated read team_
    // again after the await, and an update that changed it meanwhile has also asked for another
    // pass.
    const TeamPtr team = team_->GetOrElse(nullptr);
    const auto controller = teamsController_->GetOrElse(nullptr);
    if (!teamMemberProfileComparer_->HasValue() || !team || !controller) {
        co_return;
    }
    const auto management = std::dynamic_pointer_cast<ITeamsManagementController>(controller);
    if (!management) {
        TWDebug::LogWarning("The teams controller cannot list the team's members.");
        co_return;
    }
    auto fetch = management->GetTeamMembersAsync(team, ct);
    std::vector<ProfilePtr> profiles = co_await fetch;
    // No member may be touched after the await until this check has passed.
    if (!self) {
        co_return;
    }
    if (profiles.empty()) {
        // A team always holds the player: an empty answer is a failed fetch, not an empty team.
        TWDebug::LogWarning("The team's members could not be fetched; the member list stays as it was.");
        co_return;
    }
    // Join requests are kept for a leader alone. Null profiles pass this filter and are reported
    // when their row is created.
    if (!PlayerLeads()) {
        std::erase_if(profiles, [](const ProfilePtr& profile) {
            return profile && profile->State() == TeamMemberState::JoinRequested;
        });
    }
    for (const TeamMemberProfileComparerForUI& comparer : *teamMemberProfileComparer_) {
        // A positive Compare puts x before y, so the highest ranked come first, and the stable
        // sort keeps equals in fetched order.
        std::stable_sort(
            profiles.begin(), profiles.end(),
            [&comparer](const ProfilePtr& x, const ProfilePtr& y) { return comparer.Compare(x, y) > 0; });
    }
    if (TeamMemberProfileCollectionPresenter) {
        // The callback holds this local by reference, so it must run before Populate returns.
        int index = 0;
        TeamMemberProfileCollectionPresenter->Populate(
            profiles, [this, &index](TeamsMemberListProfilePresenter& row, const ProfilePtr& profile) {
                HandlePresenterCreated(row, profile, index++);
            });
    }
    SetFakeMainCharacterDetails(profiles);
}

void TeamsMemberListContentPresenter::HandlePresenterCreated(TeamsMemberListProfilePresenter& row,
                                                             const ProfilePtr& profile, int index) {
    // Named by position, top first, so scripts can reach a row.
    row.GetGameObject().SetName("MemberRow" + std::to_string(index + 1));
    const TeamPtr team = team_->GetOrElse(nullptr);
    const auto controller = teamsController_->GetOrElse(nullptr);
    const auto container = container_->GetOrElse(nullptr);
    // A row that fails here has its name but no member data, and the remaining rows are still
    // handled.
    if (!team || !controller || !container || !profile) {
        TWDebug::LogError(MissingInputsError);
        return;
    }
    // Injected before Init, so the row already has its dependencies when it is set up.
    container->Inject(row);
    row.Init(team, std::dynamic_pointer_cast<ITeamsManagementController>(controller), profile);
}

bool TeamsMemberListContentPresenter::PlayerLeads() const {
    // An empty option or a null team counts as not leading.
    return team_->Exists([](const TeamPtr& team) {
        return team && team->MembershipStatus() == TeamsMembershipStatus::Leader;
    });
}

void TeamsMemberListContentPresenter::SetFakeTeamMembersVisibility(bool isTutorialActive) {
    const bool leads = PlayerLeads();
    // At most one set shows: for a leader in the tutorial the first is on and the second off. The
    // spacer follows the tutorial flag alone.
    ShowAll(FakeTeamMembersForLeaderTutorial, isTutorialActive && leads);
    ShowAll(FakeTeamMembersForNonLeaderTutorial, isTutorialActive && !leads);
    if (SpacingToHideRealMembersInTutorial) {
        SpacingToHideRealMembersInTutorial->SetActive(isTutorialActive);
    }
}

void TeamsMemberListContentPresenter::SetFakeMainCharacterDetails(const std::vector<ProfilePtr>& profiles) {
    const std::string own = ownPlayerID_->GetOrElse(std::string());
    const auto mine = std::find_if(profiles.begin(), profiles.end(), [&own](const ProfilePtr& profile) {
        return profile && profile->UserID() == own;
    });
    // Without the player among the profiles the examples keep what they last showed.
    if (mine == profiles.end()) {
        return;
    }
    // Both sets are filled whatever the role, so either is ready when the tutorial picks one. A
    // missing avatar or town leaves that part unchanged.
    for (const std::string& avatar : (*mine)->AvatarName()) {
        for (auto* image :
             {FakePlayerImageForLeaderTutorial.Get(), FakePlayerImageForNonLeaderTutorial.Get()}) {
            if (image != nullptr) {
                image->SetSprite(avatar);
            }
        }
    }
    for (const std::string& town : (*mine)->TownName()) {
        for (auto* name : {FakePlayerNameForLeaderTutorial.Get(), FakePlayerNameForNonLeaderTutorial.Get()}) {
            if (name != nullptr) {
                name->SetText(town);
            }
        }
    }
}

void TeamsMemberListContentPresenter::SetRowsShown(bool shown) {
    if (TeamMemberProfileCollectionPresenter) {
        TeamMemberProfileCollectionPresenter->GetGameObject().SetActive(shown);
    }
}

std::vector<const TeamsMemberListProfilePresenter*> TeamsMemberListContentPresenter::ShownRows() const {
    std::vector<const TeamsMemberListProfilePresenter*> rows;
    if (const auto* collection = TeamMemberProfileCollectionPresenter.Get()) {
        for (const auto& row : collection->Presenters) {
            // Tests the row's own switch and not its parents', so rows still count while a refresh
            // hides the whole list. The pointers returned are borrowed from the collection.
            if (row && row->GetGameObject().ActiveSelf()) {
                rows.push_back(row.Get());
            }
        }
    }
    return rows;
}

}  // namespace Tarnwick::Quillmoor::Teams
