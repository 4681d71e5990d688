/*
 * Drives the team management screen against the fake controller and checks its header, member
 * order, row buttons, refreshes, tutorial rows and closing results. A test fills teams->members,
 * calls Open to show the screen and wait for the first refresh, then sends news through Update and
 * reads the rows back. Open stores the handle, the screen and its member list in the fixture,
 * replacing those of an earlier call. Tests that open the screen repeatedly therefore close it and
 * run some frames in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/UI/TeamMemberProfileCollectionPresenter.h"
#include "Quillmoor/Teams/UI/TeamMemberProfileComparerForUI.h"
#include "Quillmoor/Teams/UI/TeamPresenter.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsManagementUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsMemberCountPresenter.h"
#include "Quillmoor/Teams/UI/TeamsMemberListContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsMemberListProfilePresenter.h"
#include "Quillmoor/Teams/UI/TeamsScreensTestSupport.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

using State = TeamMemberState;
using Profiles = std::vector<ITeamsManagementController::MemberProfilePtr>;

// The management screen of "Foxes" on the fake controller, seen by player "U1".
class TeamsManagementScreenTest : public TeamsScreensFixture {
protected:
    // teams->members has to be filled before this call, because the fake answers a fetch with what
    // the field holds at that moment. It may be called again within a test once the earlier screen
    // is closed.
    void Open(TeamsMembershipStatus status = TeamsMembershipStatus::Leader) {
        team = SearchTeam("G1", "Foxes", false, 12, 3, status, {chatty});
        handle = std::make_shared<TeamsManagementUIHandle>(team, teams, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, blocks, "U1", tutorial, false, container);
        Show<TeamsManagementUIRoot>(handle);
        // Cleared so that a second Open cannot pass the assertion below with the pointer left by
        // the first.
        screen = nullptr;
        for (auto* root : Platform::Engine::Object::FindObjectsOfType<TeamsManagementUIRoot>()) {
            if (root->IsOpen()) {
                screen = root;
            }
        }
        ASSERT_NE(screen, nullptr);
        list = screen->TeamsMemberListContentPresenter.Get();
        // A held fetch ends only when the test calls ReleaseMembers, so waiting here for the
        // refresh to finish would be in vain.
        if (!teams->holdMembers) {
            RunUntil([&] { return !list->IsRefreshing(); });
        }
    }
    // The town names of the rows shown, top to bottom.
    [[nodiscard]] std::vector<std::string> Rows() const {
        std::vector<std::string> names;
        for (const auto* row : list->ShownRows()) {
            names.push_back(row->NameLabel->GetText());
        }
        return names;
    }
    // The index counts from 0, while the object paths count from 1: Row(2) is the object
    // MemberRow3. An index past the end makes at() throw, which fails the test instead of reading
    // beyond the list.
    [[nodiscard]] const TeamsMemberListProfilePresenter& Row(int index) const {
        return *list->ShownRows().at(static_cast<std::size_t>(index));
    }
    // Asks for the object's own active flag, not for that of its parents, and treats a missing
    // part as not shown.
    [[nodiscard]] static bool Shown(const Platform::Engine::Component* part) {
        return part != nullptr && part->GetGameObject().ActiveSelf();
    }
    // The buttons shown on a row, as "Accept Reject Promote" in that order.
    [[nodiscard]] static std::string Buttons(const TeamsMemberListProfilePresenter& row) {
        std::string shown;
        const std::pair<const char*, const Platform::Ui::Button*> buttons[] = {
            {"Accept", row.AcceptButton.Get()},
            {"Reject", row.RejectButton.Get()},
            {"Promote", row.PromoteButton.Get()}};
        for (const auto& [name, button] : buttons) {
            if (Shown(button)) {
                // The space goes in front of later names only: Reject and Promote give "Reject
                // Promote", and no button gives an empty string.
                shown += shown.empty() ? name : std::string(" ") + name;
            }
        }
        return shown;
    }
    // The cached team is replaced before the event fires, so a listener that asks the controller
    // from its handler gets the team being reported. Null stands for no longer having a team and
    // goes out with status None.
    void Update(TeamPtr reported) {
        teams->current = ITeamsController::TeamOption(reported);
        teams->stateUpdated.Invoke(teams->current,
                                   reported ? reported->MembershipStatus() : TeamsMembershipStatus::None);
    }

    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    // Shared by each handle a test opens, so a value left at true would carry over to the next
    // screen.
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> tutorial =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    TeamPtr team;
    std::shared_ptr<TeamsManagementUIHandle> handle;
    // The screen and its list are borrowed pointers, valid for the screen opened last; read them
    // again after another Open.
    TeamsManagementUIRoot* screen = nullptr;
    TeamsMemberListContentPresenter* list = nullptr;
};

TEST_F(TeamsManagementScreenTest, TheHeaderShowsTheTeamAndFollowsItsNews) {
    // The player is the sole member, so Row(0) below is the player's own row.
    teams->members = {Member("U1", State::SuperAdmin)};
    Open();
    const TeamPresenter& header = *list->TeamPresenter;
    EXPECT_EQ(header.TeamName->GetText(), "Foxes");
    // SearchTeam puts a "C" before the group id, giving "CG1" for "G1", and the label adds the
    // "#".
    EXPECT_EQ(header.TeamID->GetText(), "#CG1");
    // The fake team has 3 members and SearchTeam fixes the limit at 30; the renamed team below has
    // 4.
    EXPECT_EQ(header.TeamsMemberCountPresenter->GetGameObject().GetComponent<Platform::Ui::Text>()->GetText(),
              "3/30");

    // A name players typed shows as typed, never as markup.
    auto renamed = SearchTeam("G1", "<b>Wolves</b>", false, 12, 4, TeamsMembershipStatus::Leader);
    Update(renamed);
    RunFrames(2);
    EXPECT_EQ(header.TeamName->GetText(), "<b>Wolves</b>");
    EXPECT_FALSE(header.TeamName->SupportRichText());
    EXPECT_FALSE(Row(0).NameLabel->SupportRichText());
    EXPECT_EQ(header.TeamsMemberCountPresenter->GetGameObject().GetComponent<Platform::Ui::Text>()->GetText(),
              "4/30");
    // One fetch came from Open and one from the news, so a changed team also reloads the member
    // list.
    EXPECT_EQ(teams->memberFetches, 2);
}

// In the first case U9 is dropped, U2 moves up as super-admin and U1 follows as the player,
// leaving U4 before U3 as the server sent them. In the second, U9 and U8 keep their server order
// at the top, and U1 fills both the leader's and the player's place.
TEST_F(TeamsManagementScreenTest, MembersAreOrderedRequestsLeaderPlayerThenServerOrder) {
    const struct {
        const char* what;
        TeamsMembershipStatus viewer;
        Profiles server;
        std::vector<std::string> shown;
    } cases[] = {
        {"a member sees no requests; the super-admin, the player, then server order (an admin like a member)",
         TeamsMembershipStatus::Member,
         {Member("U4", State::Member), Member("U9", State::JoinRequested), Member("U1", State::Member),
          Member("U3", State::Admin), Member("U2", State::SuperAdmin)},
         {"Town U2", "Town U1", "Town U4", "Town U3"}},
        {"the leader sees the requests first; the player's own row is the leader's",
         TeamsMembershipStatus::Leader,
         {Member("U4", State::Member), Member("U9", State::JoinRequested), Member("U1", State::SuperAdmin),
          Member("U8", State::JoinRequested), Member("U3", State::Admin)},
         {"Town U9", "Town U8", "Town U1", "Town U4", "Town U3"}},
    };
    for (const auto& c : cases) {
        teams->members = c.server;
        Open(c.viewer);
        EXPECT_EQ(Rows(), c.shown) << c.what;
        // The screen is closed and given frames to finish, so that the next Open does not find two
        // open roots.
        screen->CloseButton->Press();
        RunFrames(10);
    }
}

// Swapping the arguments swaps the sign, and two missing profiles tie, which keeps the ordering
// consistent for a sort. The last check shows that the request state alone does not lift a profile
// in this comparer.
TEST_F(TeamsManagementScreenTest, AMissingProfileSortsBelowAnyOther) {
    const TeamMemberProfileComparerForUI comparer("U1");
    const auto present = Member("U2", State::Member);
    EXPECT_EQ(comparer.Compare(nullptr, present), -1);
    EXPECT_EQ(comparer.Compare(present, nullptr), 1);
    EXPECT_EQ(comparer.Compare(nullptr, nullptr), 0);
    EXPECT_EQ(comparer.Compare(present, Member("U2", State::JoinRequested)), 0);
}

// The row belongs to U5 while the viewer is U1, so nothing here depends on the row being the
// player's own. Being shown and being pressable are separate columns: a leader's row shows Promote
// but expects it inactive.
TEST_F(TeamsManagementScreenTest, EachRowShowsTheActionsTheViewerMayTake) {
    const struct {
        TeamsMembershipStatus viewer;
        State row;
        bool leaderIcon;
        bool joinNote;
        const char* buttons;
        bool promoteActive;
    } cases[] = {
        {TeamsMembershipStatus::Leader, State::SuperAdmin, true, false, "Promote", false},
        {TeamsMembershipStatus::Leader, State::Member, false, false, "Reject Promote", true},
        {TeamsMembershipStatus::Leader, State::JoinRequested, false, true, "Accept Reject", false},
        {TeamsMembershipStatus::Member, State::SuperAdmin, true, false, "Promote", false},
        {TeamsMembershipStatus::Member, State::Member, false, false, "", false},
        {TeamsMembershipStatus::Member, State::Admin, true, false, "Promote", false},
    };
    for (const auto& c : cases) {
        teams->members = {Member("U5", c.row)};
        Open(c.viewer);
        // Checked fatally because Row(0) would throw on an empty list.
        ASSERT_EQ(list->ShownRows().size(), 1U);
        const auto& row = Row(0);
        // Names the failing case by viewer and by the state's number, since the loop runs them all
        // through the same checks.
        const std::string what =
            std::string(c.viewer == TeamsMembershipStatus::Leader ? "leader" : "member") + " on state " +
            std::to_string(static_cast<int>(c.row));
        EXPECT_EQ(Shown(row.LeaderIcon.Get()), c.leaderIcon) << what;
        EXPECT_EQ(Shown(row.JoinDescriptionLabel.Get()), c.joinNote) << what;
        EXPECT_EQ(Buttons(row), c.buttons) << what;
        EXPECT_EQ(row.PromoteButton->Interactable(), c.promoteActive) << what;
        screen->CloseButton->Press();
        RunFrames(10);
    }
}

TEST_F(TeamsManagementScreenTest, TheButtonsActOnTheirRowsMemberAndAReusedRowForgetsItsOldActions) {
    teams->members = {Member("U9", State::JoinRequested), Member("U1", State::SuperAdmin),
                      Member("U3", State::Member)};
    Open();
    // The requests come first, so the rows are U9, U1 and U3, and MemberRow3 is U3. Rejecting a
    // request and removing a member reach the same controller method, hence "kick" for both.
    ClickPath("TeamsManagementUIRoot(Clone)/Content/Pages/MembersPage/MemberRow1/AcceptButton");
    ClickPath("TeamsManagementUIRoot(Clone)/Content/Pages/MembersPage/MemberRow1/RejectButton");
    ClickPath("TeamsManagementUIRoot(Clone)/Content/Pages/MembersPage/MemberRow3/PromoteButton");
    ClickPath("TeamsManagementUIRoot(Clone)/Content/Pages/MembersPage/MemberRow3/RejectButton");
    EXPECT_EQ(teams->memberActions,
              (std::vector<std::string>{"accept U9", "kick U9", "promote U3", "kick U3"}));

    // Two new requests push the player's own row down to where U3's was: its button promotes nobody now.
    teams->memberActions.clear();
    teams->members = {Member("U7", State::JoinRequested), Member("U8", State::JoinRequested),
                      Member("U1", State::SuperAdmin)};
    Update(team);
    RunUntil([&] { return !list->IsRefreshing(); });
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Town U7", "Town U8", "Town U1"}));
    // The handlers are invoked directly because Promote is not pressable on a leader's row and a
    // tap would prove nothing. A handler left from the row's earlier use would note "promote U3"
    // here.
    Row(2).PromoteButton->OnClick().Invoke();
    EXPECT_TRUE(teams->memberActions.empty());
}

TEST_F(TeamsManagementScreenTest, NewsDuringARefreshRefreshesOnceMoreAfterIt) {
    // Set before Open, so that the very first fetch stays pending and the news arrives in the
    // middle of it.
    teams->holdMembers = true;
    Open();
    ASSERT_EQ(teams->HeldMemberFetches(), 1);
    // Two pieces of news during one refresh must merge into a single further fetch, which makes
    // two fetches in total and not three.
    Update(team);
    Update(team);
    RunFrames(2);
    EXPECT_EQ(teams->HeldMemberFetches(), 1) << "no second fetch while one runs";
    // This takes the first fetch out of the queue, so the one counted below is the follow-up. The
    // list stays hidden until that is answered too.
    teams->ReleaseMembers({Member("U1", State::SuperAdmin), Member("U3", State::Member)});
    RunFrames(2);
    ASSERT_EQ(teams->HeldMemberFetches(), 1) << "one more after it";
    EXPECT_FALSE(Shown(list->TeamMemberProfileCollectionPresenter.Get()));
    // The answers differ by U3, so the rows checked below can only come from the second one.
    teams->ReleaseMembers({Member("U1", State::SuperAdmin)});
    RunFrames(2);
    EXPECT_EQ(teams->memberFetches, 2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Town U1"})) << "the kicked member is gone";
    EXPECT_TRUE(Shown(list->TeamMemberProfileCollectionPresenter.Get()));
}

TEST_F(TeamsManagementScreenTest, AnEmptyAnswerKeepsTheRowsShown) {
    teams->members = {Member("U1", State::SuperAdmin), Member("U3", State::Member)};
    Open();
    // Emptied after Open, so the first refresh has rows to keep and the single warning comes from
    // the second.
    teams->members = {};
    Update(team);
    RunUntil([&] { return !list->IsRefreshing(); });
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Town U1", "Town U3"}));
    EXPECT_TRUE(Shown(list->TeamMemberProfileCollectionPresenter.Get()));
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "member list stays as it was"), 1);
}

TEST_F(TeamsManagementScreenTest, TheTutorialFlagShowsTheViewersExampleRows) {
    teams->members = {Member("U1", State::Member)};
    for (const auto viewer : {TeamsMembershipStatus::Leader, TeamsMembershipStatus::Member}) {
        Open(viewer);
        const bool leads = viewer == TeamsMembershipStatus::Leader;
        // Picks the example rows for the viewer's role and, below, those for the other role, which
        // must stay hidden while the flag is on.
        const auto& mine =
            leads ? list->FakeTeamMembersForLeaderTutorial : list->FakeTeamMembersForNonLeaderTutorial;
        const auto& other =
            leads ? list->FakeTeamMembersForNonLeaderTutorial : list->FakeTeamMembersForLeaderTutorial;
        EXPECT_FALSE(Shown(mine.front().Get()));
        // No frames run between setting the flag and checking it, so the screen has to react
        // within SetValue itself.
        tutorial->SetValue(true);
        EXPECT_TRUE(Shown(mine.front().Get()));
        EXPECT_FALSE(Shown(other.front().Get()));
        EXPECT_TRUE(list->SpacingToHideRealMembersInTutorial->ActiveSelf());
        // The player's own example row carries the player's town name.
        EXPECT_EQ((leads ? list->FakePlayerNameForLeaderTutorial : list->FakePlayerNameForNonLeaderTutorial)
                      ->GetText(),
                  "Town U1");
        // Also needed by the next round, which opens with the same flag and expects its example
        // rows to start hidden.
        tutorial->SetValue(false);
        EXPECT_FALSE(Shown(mine.front().Get()));
        EXPECT_FALSE(list->SpacingToHideRealMembersInTutorial->ActiveSelf());
        screen->CloseButton->Press();
        RunFrames(10);
    }
}

TEST_F(TeamsManagementScreenTest, CloseOrBackEndsAsClosedLeavingEndsAsTeamStateChanged) {
    teams->members = {Member("U1", State::SuperAdmin)};
    Open();
    backKey->pressed.Invoke();
    RunUntil([&] { return handle->OnCompleteWithResult().IsCompleted(); });
    EXPECT_EQ(handle->OnCompleteWithResult().Result().Completion(),
              TeamsManagementUIResult::CompletionType::Closed);

    // Gives the fixture a new handle, so the completion checks below do not see the result of the
    // first screen.
    Open();
    // A different object for the same group id: the player is still in the team, so the screen
    // must stay open.
    Update(SearchTeam("G1", "Foxes", false, 12, 3, TeamsMembershipStatus::Leader));
    RunFrames(3);
    EXPECT_FALSE(handle->OnCompleteWithResult().IsCompleted()) << "news of the team itself does not end it";
    // Without a team there is nothing left to manage, and the screen ends by itself, with a result
    // that differs from closing.
    Update(nullptr);
    RunUntil([&] { return handle->OnCompleteWithResult().IsCompleted(); });
    EXPECT_EQ(handle->OnCompleteWithResult().Result().Completion(),
              TeamsManagementUIResult::CompletionType::TeamStateChanged);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
