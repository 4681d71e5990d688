/*
 * Drives a teams controller against the fixture's fakes and checks when it is switched on, how
 * long it trusts its answer about the current team, and what joining, leaving and managing members
 * send to the service. A test sets up the fakes, calls the controller, taps a popup where one is
 * expected, then compares recorded traces. The order inside service->calls is the main evidence,
 * with "current" standing for a query of the current team. Fakes are shared by the cases of a
 * looping test, so their records are cleared or counted across cases. Answers in
 * service->nextCurrent follow the one in service->current, one for a further query.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/TaskSave.h"
#include "Quillmoor/GameSave/TaskSaveTask.h"
#include "Quillmoor/OnlinePlay/GetUserProfilesResult.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"
#include "Quillmoor/Teams/ITeamMemberProfile.h"
#include "Quillmoor/Teams/TeamMemberProfile.h"
#include "TeamsControllerTestSupport.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

using Tarnwick::Common::Option;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Popup button paths, root object first, as TapWhenShown and Shown take them. A renamed popup root
// or button has to be renamed here too, or the tap finds nothing to press.
const std::string LeaveOk = "TeamsLeaveConfirmationUIRoot(Clone)/Content/OkButton";
const std::string LeaveCancel = "TeamsLeaveConfirmationUIRoot(Clone)/Content/CancelButton";
const std::string NoticeOk = "TeamsLeaveWhileLeaderUIRoot(Clone)/Content/OkButton";
const std::string KickOk = "TeamsMemberKickConfirmationUIRoot(Clone)/Content/OkButton";
const std::string KickCancel = "TeamsMemberKickConfirmationUIRoot(Clone)/Content/CancelButton";
const std::string PromoteOk = "TeamsMemberPromoteConfirmationUIRoot(Clone)/Content/OkButton";
const std::string FailureOk = "ConnectionFailureUIRoot(Clone)/Content/OkButton";

// Passes an empty public profile option, because the management calls under test are told apart by
// the member's id and state alone.
std::shared_ptr<const ITeamMemberProfile> Member(const std::string& id, TeamMemberState state) {
    return std::make_shared<TeamMemberProfile>(TeamMember(id, state), PlayerProfile::PublicProfileOption());
}

// Adds a record of announced team updates to the shared fixture, so that a test can check how
// often the controller announced as well as what.
class TeamsControllerTest : public TeamsControllerFixture {
protected:
    // The updates the controller announced, as "<group>:<status>" ("-:None" for no team).
    std::vector<std::string> updates;

    // Subscribes before handing the controller out, so the announcement of its very first refresh
    // is recorded too. Tests that don't look at updates use Make or Controller instead.
    std::shared_ptr<TeamsController> MakeListening() {
        auto made = Make();
        subscription_ =
            made->TeamsStateUpdated().Subscribe([this](const TeamOption& team, TeamsMembershipStatus status) {
                // The status goes in as its number: a member of G1 reads "G1:2", a leader "G1:3",
                // and no team "-:0".
                updates.push_back(team.Match([](const TeamPtr& t) { return t->GroupID(); },
                                             [] { return std::string("-"); }) +
                                  ":" + std::to_string(static_cast<int>(status)));
            });
        return made;
    }

    using TeamOption = ITeamsController::TeamOption;

private:
    // Held as a member so that it lasts beyond MakeListening. Being declared after updates, it is
    // destroyed before the vector its callback writes to.
    Platform::Subscription subscription_;
};

// --- Gates --------------------------------------------------------------------------------------------

TEST_F(TeamsControllerTest, UnlockFollowsTheUnlockLevelAndTheLaunchTutorialWaitsForIt) {
    // The cases sit one below the level, exactly on it and well above, which pins the comparison
    // as inclusive: 11 is locked, 12 is unlocked.
    config->unlockLevel = 12;
    const struct {
        int32_t level;
        bool unlocked;
    } cases[] = {{11, false}, {12, true}, {30, true}};
    // One controller serves the three cases, so the player's level must be read on each call and
    // not remembered from construction.
    auto& teams = Controller();
    for (const auto& c : cases) {
        level->level = c.level;
        // The fake keeps adding to this list. Without the reset, level 30 would see the "launch"
        // from level 12 as well as its own.
        tutorials->tried.clear();
        EXPECT_TRUE(teams.IsFeatureEnabled());
        EXPECT_EQ(teams.IsFeatureUnlocked(), c.unlocked) << c.level;
        Await(teams.Handle({}));
        EXPECT_EQ(tutorials->tried,
                  c.unlocked ? std::vector<std::string>{"launch"} : std::vector<std::string>{})
            << c.level;
    }
}

TEST_F(TeamsControllerTest, WithoutATableTeamsAreOffAndLockedAndAskNothing) {
    // Cleared before the controller is made, so that it starts its life without a table.
    config = nullptr;
    auto teams = MakeListening();
    EXPECT_FALSE(teams->IsFeatureEnabled());
    EXPECT_FALSE(teams->IsFeatureUnlocked());
    EXPECT_FALSE(Await(teams->UpdateCurrentTeam({})).HasValue());
    EXPECT_FALSE(Await(teams->GetCurrentTeamCached({})).HasValue());
    // Both the forced refresh and the cached read must stop before the service, and neither may
    // announce "no team".
    EXPECT_THAT(service->calls, IsEmpty());
    EXPECT_THAT(updates, IsEmpty());
    // The defaults a form still shows.
    EXPECT_EQ(teams->GetMaxTagsAmount(), 3);
    EXPECT_EQ(teams->SearchTagsMaxCount(), 1);
    EXPECT_EQ(teams->GetTeamsCreationCost(), 100);
    EXPECT_EQ(teams->GetEditTeamNameGemCost(), 50);
    EXPECT_THAT(teams->GetAvailableTeamsTags(), IsEmpty());
    EXPECT_THAT(teams->GetFeaturedTeamsTags(), IsEmpty());
}

TEST_F(TeamsControllerTest, DisabledTeamsRefreshNothing) {
    config->isEnabled = false;
    // The service has a team to report, so the empty answer below can only come from the switch
    // and not from the player having no team.
    service->current = MakeTeam("G1", "Foxes");
    auto teams = MakeListening();
    EXPECT_FALSE(Await(teams->UpdateCurrentTeam({})).HasValue());
    EXPECT_THAT(service->calls, IsEmpty());
    EXPECT_THAT(updates, IsEmpty());
    // Not even an empty group id is written, unlike a successful refresh that finds no team, which
    // writes "".
    EXPECT_THAT(analytics->groupIds, IsEmpty());
}

TEST_F(TeamsControllerTest, TheTeaserIsTriedAtStartOnlyOnTheWayToTeamsWithItsTaskSaved) {
    // The last three cases each differ from the first in one condition only: the level, the saved
    // task or the switch. That shows any one of them is enough to hold the teaser back.
    config->unlockLevel = 12;
    const struct {
        const char* name;
        bool enabled;
        int32_t level;
        bool withTask;
        bool tried;
    } cases[] = {
        {"locked, task saved", true, 9, true, true},
        {"unlocked", true, 12, true, false},
        {"no task", true, 9, false, false},
        {"teams off", false, 9, true, false},
    };
    for (const auto& c : cases) {
        config->isEnabled = c.enabled;
        level->level = c.level;
        auto tasks = std::make_shared<GameSave::TaskSave>();
        // An unrelated task is saved in each case, so "no task" means that the wanted one is
        // absent from a filled list, not that the list is empty.
        tasks->Tasks().push_back(std::make_shared<GameSave::TaskSaveTask>("Intro1", false, 1));
        if (c.withTask) {
            // In any state: here a task that was never completed.
            tasks->Tasks().push_back(std::make_shared<GameSave::TaskSaveTask>("OsricTheBuilder1", true, 0));
        }
        save->save->SetTaskSave(tasks);
        tutorials->tried.clear();
        // The teaser belongs to the start, so each case gets a new controller and its own Run.
        auto teams = Make();
        Await(teams->Run({}));
        EXPECT_EQ(tutorials->tried, c.tried ? std::vector<std::string>{"teaser"} : std::vector<std::string>{})
            << c.name;
        // Takes this controller out of the idle pipeline before the next case adds another.
        teams->Dispose();
    }
}

TEST_F(TeamsControllerTest, ItJoinsTheIdlePipelineForItsLifeOnly) {
    auto teams = Make();
    ASSERT_EQ(idle->handlers.size(), 1U);
    // The cast turns the controller into the handler interface the pipeline stores, so that two
    // pointers of the same type are compared.
    EXPECT_EQ(idle->handlers.front(),
              std::static_pointer_cast<ApplicationFlow::IApplicationFlowIdleHandler>(teams));
    teams->Dispose();
    EXPECT_THAT(idle->handlers, IsEmpty());
}

// A limit is offered when it is not above the player's level, and the smallest is offered
// regardless. With 15, 20 and 25, level 22 gives 15 and 20, level 25 gives all three, and level 5
// still gives 15, so the choice is never empty.
TEST_F(TeamsControllerTest, LevelChoicesOfferTheSmallestAndNothingAboveThePlayer) {
    const struct {
        std::vector<int32_t> limits;
        int32_t level;
        std::vector<int32_t> offered;
    } cases[] = {
        {{15, 20, 25}, 18, {15}},         {{15, 20, 25}, 22, {15, 20}}, {{15, 20, 25}, 5, {15}},
        {{15, 20, 25}, 25, {15, 20, 25}}, {{10, 20, 30}, 25, {10, 20}},
    };
    for (const auto& c : cases) {
        config->levelLimits = c.limits;
        level->level = c.level;
        EXPECT_EQ(Controller().GetEligiblePlayerLevelLimits(), c.offered) << c.level;
    }
    // This replaces the table itself, where the loop only changed its fields, so a new controller
    // is made before asking again.
    config = nullptr;
    Make();
    // The fixed list is not cut to the player: the level is still 25 from the last case, yet
    // choices up to 60 are expected.
    EXPECT_EQ(Controller().GetEligiblePlayerLevelLimits(),
              (std::vector<int32_t>{12, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}));
}

TEST_F(TeamsControllerTest, AnEmptyLevelTableOffersTheFixedListWithAWarning) {
    // The table exists but lists nothing. The fixed list stands in whole, beyond the player's
    // level of 30, and this time a warning is logged.
    config->levelLimits.clear();
    level->level = 30;
    EXPECT_EQ(Controller().GetEligiblePlayerLevelLimits(),
              (std::vector<int32_t>{12, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}));
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "no level limits"), 1);
}

// --- The current team ---------------------------------------------------------------------------------

TEST_F(TeamsControllerTest, TheCacheHoldsFiveMinutesFromTheRequest) {
    service->current = MakeTeam("G1", "Foxes", true, 3, TeamsMembershipStatus::Member);
    auto teams = MakeListening();

    EXPECT_TRUE(Await(teams->GetCurrentTeamCached({})).HasValue());
    // 4 * 60 + 59 is 299 seconds, the last whole second in which the cached answer still counts.
    clock->Advance(Platform::TimeSpan::FromSeconds(4 * 60 + 59));
    EXPECT_TRUE(Await(teams->GetCurrentTeamCached({})).HasValue());
    EXPECT_EQ(service->CurrentTeamQueries(), 1);
    EXPECT_THAT(updates, ElementsAre("G1:2"));

    // Now exactly 300 seconds have passed. The limit itself is already expired, so this read sends
    // the second query.
    clock->Advance(Platform::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Await(teams->GetCurrentTeamCached({})).HasValue());
    EXPECT_EQ(service->CurrentTeamQueries(), 2);
    // The same team is announced again: the event follows a successful refresh, not a change of
    // team. The analytics group is likewise set twice.
    EXPECT_THAT(updates, ElementsAre("G1:2", "G1:2"));
    EXPECT_THAT(analytics->groupIds, ElementsAre("G1", "G1"));
}

TEST_F(TeamsControllerTest, ConcurrentReadersShareOneRequestAndARefreshReplacesTheCache) {
    service->current = MakeTeam("G1", "Foxes", true, 3, TeamsMembershipStatus::Leader);
    // Keeps the service's answer back, so that the three reads below overlap while the request is
    // still open.
    service->holdCurrent = true;
    auto teams = MakeListening();

    const auto first = teams->GetCurrentTeamCached({});
    const auto second = teams->GetCurrentTeamCached({});
    const auto inTeam = teams->IsCurrentUserInTeam({});
    // Gives the reads time to reach the service. Checking the count earlier could pass merely
    // because nothing had been sent yet.
    RunFrames(2);
    EXPECT_EQ(service->CurrentTeamQueries(), 1);
    // Also ends the holding back: the refresh further down is awaited without another release.
    service->ReleaseCurrent();
    EXPECT_EQ(Await(first).GetOrElse(nullptr)->GroupID(), "G1");
    EXPECT_EQ(Await(second).GetOrElse(nullptr)->GroupID(), "G1");
    EXPECT_TRUE(Await(inTeam));
    EXPECT_THAT(updates, ElementsAre("G1:3"));

    // A refresh asks again at once, and the cache holds its answer.
    service->current = TeamOption();
    EXPECT_FALSE(Await(teams->UpdateCurrentTeam({})).HasValue());
    EXPECT_FALSE(Await(teams->GetCurrentTeamCached({})).HasValue());
    EXPECT_EQ(service->CurrentTeamQueries(), 2);
    EXPECT_THAT(updates, ElementsAre("G1:3", "-:0"));
    // Finding no team clears the analytics group with an empty string, so the player is not
    // counted under G1 any longer.
    EXPECT_THAT(analytics->groupIds, ElementsAre("G1", ""));
}

// A candidate's team is still returned as the current team, so a caller who needs real membership
// must ask IsCurrentUserInTeam and not just test for a value.
TEST_F(TeamsControllerTest, AJoinRequestIsNotBeingInATeam) {
    service->current = MakeTeam("G1", "Foxes", false, 3, TeamsMembershipStatus::Candidate);
    EXPECT_FALSE(Await(Controller().IsCurrentUserInTeam({})));
}

TEST_F(TeamsControllerTest, AFailedRefreshKeepsTheTeamTheEventAndTheGroupProperty) {
    service->current = MakeTeam("G1", "Foxes", true, 3, TeamsMembershipStatus::Member);
    auto teams = MakeListening();
    Await(teams->UpdateCurrentTeam({}));
    // The expiry that belongs to the successful answer, kept for comparison after the failure.
    const auto until = teams->CachedUntil();

    service->failures["current"] = "connection refused";
    // Moves the clock so that an expiry wrongly renewed by the failed refresh would differ from
    // the one noted. One minute is still inside the five that the cache holds.
    clock->Advance(Platform::TimeSpan::FromMinutes(1));
    const auto answer = Await(teams->UpdateCurrentTeam({}));
    EXPECT_EQ(answer.GetOrElse(nullptr)->GroupID(), "G1");
    EXPECT_TRUE(teams->HasCurrentTeamUpdateFailed());
    EXPECT_THAT(updates, ElementsAre("G1:2"));
    EXPECT_THAT(analytics->groupIds, ElementsAre("G1"));
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "connection refused"), 1);
    // The answer before it is still in force, with its own expiry: no new request.
    EXPECT_EQ(teams->CachedUntil(), until);
    EXPECT_EQ(Await(teams->GetCurrentTeamCached({})).GetOrElse(nullptr)->GroupID(), "G1");
    // One successful and one failed query. The cached read in between the checks adds none.
    EXPECT_EQ(service->CurrentTeamQueries(), 2);

    // The next success clears the failure flag and announces again, even though what it found is
    // no team.
    service->failures.clear();
    service->current = TeamOption();
    EXPECT_FALSE(Await(teams->UpdateCurrentTeam({})).HasValue());
    EXPECT_FALSE(teams->HasCurrentTeamUpdateFailed());
    EXPECT_THAT(updates, ElementsAre("G1:2", "-:0"));
}

// With no earlier answer to fall back on, a failure leaves nothing in the cache. The second read
// therefore queries again instead of serving "no team" for five minutes, and no update is
// announced.
TEST_F(TeamsControllerTest, AFirstRefreshThatFailsCachesNothing) {
    service->failures["current"] = "connection refused";
    auto teams = MakeListening();
    EXPECT_FALSE(Await(teams->GetCurrentTeamCached({})).HasValue());
    EXPECT_FALSE(teams->CachedUntil().HasValue());
    EXPECT_FALSE(Await(teams->GetCurrentTeamCached({})).HasValue());
    EXPECT_EQ(service->CurrentTeamQueries(), 2);
    EXPECT_THAT(updates, IsEmpty());
}

// --- Joining and leaving ------------------------------------------------------------------------------

TEST_F(TeamsControllerTest, JoiningAnOpenTeamMakesAMemberAndAClosedOneARequest) {
    const struct {
        bool open;
        const char* event;
        TeamsMembershipStatus status;
    } cases[] = {{true, "teams_joined", TeamsMembershipStatus::Member},
                 {false, "teams_join_requested", TeamsMembershipStatus::Candidate}};
    for (const auto& c : cases) {
        analytics->events.clear();
        service->calls.clear();
        auto teams = Make();
        std::vector<std::string> joined;
        // The subscription is kept in a local so that it lasts through the join. It writes to
        // joined, which is declared before it and so outlives it.
        const auto listener = teams->CurrentUserJoinedTeam().Subscribe([&](const TeamPtr& t) {
            joined.push_back(t->GroupID() + ":" + std::to_string(static_cast<int>(t->MembershipStatus())));
        });
        const auto team = MakeTeam("G7", "Otters", c.open);
        // The refresh after the join reports no team. The event must still name G7 with its new
        // status, so it has to carry the team that was passed in.
        service->nextCurrent.push_back(TeamOption());
        Await(teams->JoinTeam(team, {}));
        EXPECT_THAT(analytics->events, ElementsAre(c.event));
        // The caller's own team object is changed, so a screen that shows it sees the new status
        // without fetching it again.
        EXPECT_EQ(team->MembershipStatus(), c.status);
        EXPECT_THAT(joined, ElementsAre("G7:" + std::to_string(static_cast<int>(c.status))));
        // First a look for a pending request to withdraw, then the join, then a refresh.
        EXPECT_THAT(service->calls, ElementsAre("current", "join G7", "current"));
        EXPECT_THAT(blocks->TakenLabels().back(), ::testing::EndsWith("JoinTeam"));
        EXPECT_EQ(blocks->HeldCount(), 0U);
        teams->Dispose();
    }
}

// A player can have one request open at a time here. The first "current" is the join's own look,
// the next three calls are the complete leave sequence for G1, and only then is G7 joined and the
// team refreshed.
TEST_F(TeamsControllerTest, JoiningWithAPendingRequestWithdrawsItFirst) {
    service->current = MakeTeam("G1", "Foxes", false, 3, TeamsMembershipStatus::Candidate);
    Await(Controller().JoinTeam(MakeTeam("G7", "Otters"), {}));
    EXPECT_THAT(analytics->events, ElementsAre("teams_join_cancelled", "teams_joined"));
    EXPECT_THAT(service->calls,
                ElementsAre("current", "current", "leave G1", "current", "join G7", "current"));
}

TEST_F(TeamsControllerTest, ARefusedJoinShowsTheFailureScreenAndRefreshesNothing) {
    service->failures["join"] = "team is full";
    auto teams = MakeListening();
    // The join is started but not awaited yet, because it waits on the failure screen. Awaiting it
    // before the tap would never finish. The other popup tests keep the same order: start, tap,
    // await.
    const auto joining = teams->JoinTeam(MakeTeam("G7", "Otters"), cts.Token());
    TapWhenShown(FailureOk);
    Await(joining);
    EXPECT_EQ(
        Logs().Count(Platform::Engine::LogType::Warning, "Couldn't join the team reason:\nteam is full"), 1);
    // No "current" follows the refused join, in contrast to a refused leave. The single update
    // below comes from the look before it.
    EXPECT_THAT(service->calls, ElementsAre("current", "join G7"));
    EXPECT_THAT(analytics->events, IsEmpty());
    EXPECT_EQ(updates.size(), 1U);
}

TEST_F(TeamsControllerTest, ALeaderWithMembersGetsTheNoticeOnly) {
    // Three members and leader status: such a leader cannot leave, so a notice takes the place of
    // the question and the service sees only the look.
    service->current = MakeTeam("G1", "Foxes", true, 3, TeamsMembershipStatus::Leader);
    const auto leaving = Controller().LeaveTeam({});
    TapWhenShown(NoticeOk);
    Await(leaving);
    EXPECT_THAT(service->calls, ElementsAre("current"));
    EXPECT_THAT(analytics->events, IsEmpty());
    EXPECT_FALSE(Shown(LeaveOk));
}

TEST_F(TeamsControllerTest, ASoleLeaderWhoConfirmsDeletesTheTeam) {
    // One member, who is the leader: leaving now means deleting the team, hence the separate
    // analytics event below.
    service->current = MakeTeam("G1", "Foxes", true, 1, TeamsMembershipStatus::Leader);
    service->nextCurrent.push_back(TeamOption());
    auto teams = MakeListening();
    std::vector<std::string> left;
    const auto listener =
        teams->CurrentUserLeftTeam().Subscribe([&](const TeamPtr& t) { left.push_back(t->GroupID()); });
    const auto leaving = teams->LeaveTeam({});
    // The leader's warning is part of the question.
    TapWhenShown(LeaveOk);
    Await(leaving);
    EXPECT_THAT(service->calls, ElementsAre("current", "leave G1", "current"));
    EXPECT_THAT(analytics->events, ElementsAre("teams_delete"));
    // The event names the team that was left, although the refresh afterwards reports none.
    EXPECT_THAT(left, ElementsAre("G1"));
    EXPECT_EQ(updates.back(), "-:0");
}

// Nothing is tapped here, so the wait would not end if a question were shown.
TEST_F(TeamsControllerTest, ACandidateWithdrawsWithoutAQuestion) {
    service->current = MakeTeam("G1", "Foxes", false, 3, TeamsMembershipStatus::Candidate);
    Await(Controller().LeaveTeam({}));
    EXPECT_THAT(service->calls, ElementsAre("current", "leave G1", "current"));
    EXPECT_THAT(analytics->events, ElementsAre("teams_join_cancelled"));
}

TEST_F(TeamsControllerTest, AMemberWhoCancelsStaysAndOneWhoConfirmsLeaves) {
    service->current = MakeTeam("G1", "Foxes", true, 3, TeamsMembershipStatus::Member);
    auto& teams = Controller();
    auto leaving = teams.LeaveTeam({});
    TapWhenShown(LeaveCancel);
    Await(leaving);
    EXPECT_THAT(service->calls, ElementsAre("current"));
    EXPECT_THAT(analytics->events, IsEmpty());

    leaving = teams.LeaveTeam({});
    TapWhenShown(LeaveOk);
    Await(leaving);
    // The second attempt starts with a query of its own, though no time has passed since the
    // first. Leaving looks at the team afresh instead of relying on the cache.
    EXPECT_THAT(service->calls, ElementsAre("current", "current", "leave G1", "current"));
    EXPECT_THAT(analytics->events, ElementsAre("teams_leave"));
}

TEST_F(TeamsControllerTest, ARefusedLeaveShowsTheFailureScreenThenRefreshes) {
    service->current = MakeTeam("G1", "Foxes", false, 3, TeamsMembershipStatus::Candidate);
    service->failures["leave"] = "not a member";
    const auto leaving = Controller().LeaveTeam({});
    TapWhenShown(FailureOk);
    Await(leaving);
    EXPECT_EQ(
        Logs().Count(Platform::Engine::LogType::Warning, "Couldn't leave the team reason:\nnot a member"), 1);
    // A refusal may mean that the membership known here is out of date, so the team is queried
    // again even though nothing was left.
    EXPECT_THAT(service->calls, ElementsAre("current", "leave G1", "current"));
    EXPECT_THAT(analytics->events, IsEmpty());
}

TEST_F(TeamsControllerTest, TheInformationPopupResultJoinsLeavesOrDoesNothing) {
    const struct {
        TeamsInformationUIResultState result;
        std::vector<std::string> calls;
    } cases[] = {
        {TeamsInformationUIResultState::Closed, {}},
        {TeamsInformationUIResultState::JoinTeam, {"current", "join G7", "current"}},
        {TeamsInformationUIResultState::JoinRequested, {"current", "join G7", "current"}},
        {TeamsInformationUIResultState::RequestCancelled, {"current", "leave G1", "current"}},
    };
    for (const auto& c : cases) {
        service->current = MakeTeam("G1", "Foxes", false, 3, TeamsMembershipStatus::Candidate);
        service->calls.clear();
        auto teams = Make();
        // A join with a pending request withdraws it first; here the cache is fresh from a first look.
        if (c.result == TeamsInformationUIResultState::JoinTeam ||
            c.result == TeamsInformationUIResultState::JoinRequested) {
            service->current = TeamOption();
        }
        Await(teams->HandleTeamInformationPopupResult(MakeTeam("G7", "Otters"), c.result, {}));
        EXPECT_EQ(service->calls, c.calls) << static_cast<int>(c.result);
        teams->Dispose();
    }
}

// --- Management ---------------------------------------------------------------------------------------

TEST_F(TeamsControllerTest, MembersArePairedWithProfilesInTheProfilesOrder) {
    service->members = {TeamMember("u1", TeamMemberState::SuperAdmin),
                        TeamMember("u2", TeamMemberState::Member),
                        TeamMember("u3", TeamMemberState::JoinRequested)};
    std::vector<std::string> asked;
    // Answers in another order than asked and leaves u2 out. The result must follow the profiles,
    // u3 before u1, and drop the member who has none.
    onlinePlay->answerUserProfiles = [&](const std::vector<std::string>& ids) {
        asked = ids;
        OnlinePlay::GetUserProfilesResult result;
        PlayerProfile::PublicProfile third;
        third.SetLevel(14);
        result.Profiles.emplace_back(std::string("u3"), Option<std::string>(), third);
        result.Profiles.emplace_back(std::string("u1"), Option<std::string>(),
                                     PlayerProfile::PublicProfile());
        return result;
    };
    const auto members = Await(Controller().GetTeamMembersAsync(MakeTeam("G1", "Foxes"), {}));
    EXPECT_THAT(asked, ElementsAre("u1", "u2", "u3"));
    ASSERT_EQ(members.size(), 2U);
    EXPECT_EQ(members[0]->UserID(), "u3");
    EXPECT_EQ(members[0]->State(), TeamMemberState::JoinRequested);
    EXPECT_EQ(members[0]->Level(), 14);
    EXPECT_EQ(members[1]->UserID(), "u1");
}

TEST_F(TeamsControllerTest, AFailedProfileLookupGivesAnEmptyListAndAWarning) {
    service->members = {TeamMember("u1", TeamMemberState::SuperAdmin)};
    onlinePlay->answerUserProfiles =
        [](const std::vector<std::string>&) -> OnlinePlay::GetUserProfilesResult {
        // The exception must stay inside the controller: the caller gets an empty list and the
        // reason goes to the log.
        throw std::runtime_error("profiles unreachable");
    };
    EXPECT_THAT(Await(Controller().GetTeamMembersAsync(MakeTeam("G1", "Foxes"), {})), IsEmpty());
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "profiles unreachable"), 1);
}

TEST_F(TeamsControllerTest, AcceptingNeedsACurrentTeamAndRefreshes) {
    auto& teams = Controller();
    Await(teams.AcceptJoinRequest(Member("u2", TeamMemberState::JoinRequested), {}));
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning,
                           "No current team when attempting to accept join request"),
              1);
    // The one call is the search for a current team. Without one there is no group to add the
    // player to, so no "add" is sent.
    EXPECT_THAT(service->calls, ElementsAre("current"));

    service->current = MakeTeam("G1", "Foxes", false, 1, TeamsMembershipStatus::Leader);
    // The empty answer from above is still in the cache, so the new team has to be fetched before
    // accepting can use it.
    Await(teams.UpdateCurrentTeam({}));
    service->calls.clear();
    Await(teams.AcceptJoinRequest(Member("u2", TeamMemberState::JoinRequested), {}));
    // No "current" precedes the add, which shows that accepting works from the cached team and
    // refreshes only afterwards.
    EXPECT_THAT(service->calls, ElementsAre("add u2 to G1", "current"));
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(TeamsControllerTest, ARefusedAcceptShowsTheFailureScreenThenRefreshes) {
    service->current = MakeTeam("G1", "Foxes", false, 1, TeamsMembershipStatus::Leader);
    service->failures["add"] = "team is full";
    auto& teams = Controller();
    Await(teams.UpdateCurrentTeam({}));
    // Unlike a refused join, a refused accept is followed by a refresh once the failure screen is
    // closed.
    const auto accepting = teams.AcceptJoinRequest(Member("u2", TeamMemberState::JoinRequested), {});
    TapWhenShown(FailureOk);
    Await(accepting);
    EXPECT_THAT(service->calls, ElementsAre("current", "add u2 to G1", "current"));
}

TEST_F(TeamsControllerTest, KickingAsksFirstAndRejectingARequestDoesNot) {
    service->current = MakeTeam("G1", "Foxes", true, 3, TeamsMembershipStatus::Leader);
    auto& teams = Controller();
    Await(teams.UpdateCurrentTeam({}));

    // A request goes at once.
    Await(teams.KickMemberOrRejectJoinRequest(Member("u3", TeamMemberState::JoinRequested), {}));
    // Rejecting a request goes through the same kick call and the same analytics event as removing
    // a member. Only the question is skipped.
    EXPECT_THAT(analytics->details, ElementsAre("teams_kick G1 Foxes u3"));

    auto kicking = teams.KickMemberOrRejectJoinRequest(Member("u2", TeamMemberState::Member), {});
    TapWhenShown(KickCancel);
    Await(kicking);
    EXPECT_EQ(analytics->events.size(), 1U);

    kicking = teams.KickMemberOrRejectJoinRequest(Member("u2", TeamMemberState::Member), {});
    TapWhenShown(KickOk);
    Await(kicking);
    // The cancelled attempt leaves no trace between the two kicks, and each kick is followed by
    // one refresh.
    EXPECT_THAT(service->calls,
                ElementsAre("current", "kick u3 from G1", "current", "kick u2 from G1", "current"));
    EXPECT_THAT(analytics->details, ElementsAre("teams_kick G1 Foxes u3", "teams_kick G1 Foxes u2"));
}

TEST_F(TeamsControllerTest, PromotingAsksFirstAndReportsTheRefreshedTeam) {
    service->current = MakeTeam("G1", "Foxes", true, 3, TeamsMembershipStatus::Leader);
    // Would answer only a second query. The single refresh here still gets the leader's team,
    // which is why the update reads "G1:3".
    service->nextCurrent.push_back(MakeTeam("G1", "Foxes", true, 3, TeamsMembershipStatus::Member));
    auto teams = MakeListening();
    const auto promoting = teams->PromoteTeamMember(Member("u2", TeamMemberState::Member), {});
    TapWhenShown(PromoteOk);
    Await(promoting);
    EXPECT_THAT(service->calls, ElementsAre("promote u2", "current"));
    // The controller had queried no team before the promotion, so G1 and Foxes in this event come
    // from the refresh that follows it.
    EXPECT_THAT(analytics->details, ElementsAre("teams_promotion G1 Foxes u2"));
    EXPECT_THAT(updates, ElementsAre("G1:3"));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
