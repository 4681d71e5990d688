// The teams' server calls against the stand-in server: what goes over the wire, how the replies read, and how
// every failure comes back as a value.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Engine/LogType.h"
#include "TeamsTestSupport.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using nlohmann::json;
using Platform::Engine::LogType;
using Testing::Tag;
using Testing::TeamsServiceHarness;
using Player = TeamsServiceHarness::Player;

// Gives the tests short ways to build a team's details, fetch state through a player's service and
// reduce an error to its text. Await turns each asynchronous call into a plain result.
class TeamsServiceTest : public ::testing::Test {
protected:
    // The fixed minimum level 4 and logo "logo_2" turn up again in the payloads that the tests
    // expect.
    TeamsInformation Information(std::string name, bool open = true, TeamsTagList tags = {}) {
        return {std::move(name), open, 4, "logo_2", std::move(tags)};
    }
    // Returns null when the player is in no team, which is not an error. If there is an error, its
    // message is printed with the failed check.
    std::shared_ptr<Team> CurrentTeam(const Player& player) {
        auto [team, error] = server.Await(player.service->GetCurrentTeam({}));
        EXPECT_FALSE(error.HasValue())
            << error.Match([](const auto& e) { return e.Message; }, [] { return std::string(); });
        return team.GetOrElse(nullptr);
    }
    // The error is dropped here, so a failed query looks like an empty list; tests that care about
    // the failure call the service themselves.
    std::vector<TeamMember> Members(const Player& player, const std::shared_ptr<Team>& team) {
        return server.Await(player.service->GetTeamMembers(team, {})).first;
    }
    template <class TError>
    static std::string MessageOf(const Tarnwick::Common::Option<TError>& error) {
        // The placeholder lets a test compare the result with a string in either case, and keeps
        // "no error" distinct from an error with an empty message.
        return error.Match([](const TError& e) { return e.Message; }, [] { return std::string("(none)"); });
    }
    // Builds the member from the player's id and a state chosen by the test; nothing is fetched,
    // so the state may differ from what the server holds.
    static std::shared_ptr<const ITeamMember> MemberOf(const Player& player, TeamMemberState state) {
        return std::make_shared<TeamMember>(player.userId, state);
    }

    // GoogleTest builds a new fixture for each test, so the recorded calls and log counts below
    // start afresh every time.
    TeamsServiceHarness server;
};

TEST_F(TeamsServiceTest, ATeamIsCreatedJoinedAcceptedAndReadBackAsTheServerKeepsIt) {
    const TeamsTagList tags{Tag("casual", 0), Tag("chatty", 3)};
    const Player leader = server.Login("device-lead-0001", tags);
    const Player joiner = server.Login("device-join-0002", tags);

    EXPECT_FALSE(
        server.Await(leader.service->CreateTeam(Information(" Foxes ", false, tags), {})).HasValue());
    // The name goes out trimmed. The tags become a bitmask: bits 0 and 3 give 1 + 8 = 9.
    EXPECT_EQ(server.LastPayload("create-team"),
              json::parse(
                  R"({"teamName":"Foxes","avatarUrl":"logo_2","open":false,"minLevel":4,"tagsBitmask":9})"));
    const auto team = CurrentTeam(leader);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->Name(), "Foxes");
    EXPECT_EQ(team->TeamID().size(), 6u);
    EXPECT_EQ(team->MinLevel(), 4);
    // Only the number 9 was sent for the tags, yet the team must read back with the full list,
    // names included.
    EXPECT_EQ(team->Tags(), tags);
    EXPECT_EQ(team->MembershipStatus(), TeamsMembershipStatus::Leader);
    EXPECT_EQ(team->MemberCount(), 1);
    EXPECT_EQ(team->MaxMemberCount(), 30);

    // The team was created closed, so joining makes a candidate who waits for the leader. The
    // member list already includes that candidate, in state JoinRequested.
    EXPECT_FALSE(server.Await(joiner.service->JoinTeam(team, {})).HasValue());
    EXPECT_EQ(CurrentTeam(joiner)->MembershipStatus(), TeamsMembershipStatus::Candidate);
    const auto members = Members(leader, team);
    // Has to stop the test on a wrong size, because members[1] is read next.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[1].UserID(), joiner.userId);
    EXPECT_EQ(members[1].State(), TeamMemberState::JoinRequested);

    EXPECT_FALSE(server
                     .Await(leader.service->AddMemberToTeam(
                         team, MemberOf(joiner, TeamMemberState::JoinRequested), {}))
                     .HasValue());
    EXPECT_EQ(CurrentTeam(joiner)->MembershipStatus(), TeamsMembershipStatus::Member);
    auto [timeline, timelineError] = server.Await(joiner.service->GetTimelineMessages({}));
    EXPECT_FALSE(timelineError.HasValue());
    std::vector<std::string> keys;
    // The timeline is an option, and looping over it visits one result or none; without a result
    // the list of keys stays empty and the comparison fails.
    for (const auto& result : timeline) {
        for (const auto& message : result.Messages()) {
            keys.push_back(message.messageKey);
        }
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"TeamCreation", "Join"}));
    // A failed EXPECT_EQ does not stop the test, so at() is used: with fewer than two messages it
    // throws where an index would read past the end.
    const TeamsServiceTimelineMessage join = timeline.GetOrElse(GetTeamTimelineResult()).Messages().at(1);
    EXPECT_EQ(join.Context().Match([](const auto& c) { return c.UserId().GetOrElse(""); },
                                   [] { return std::string(); }),
              joiner.userId);
    EXPECT_EQ(join.Time(), Platform::DateTime::FromUnixTimeSeconds(1'750'000'000));

    // The leader hands over, and the old leader (a member now) may leave.
    EXPECT_FALSE(server.Await(leader.service->PromoteMember(MemberOf(joiner, TeamMemberState::Member), {}))
                     .HasValue());
    EXPECT_EQ(server.LastPayload("change-team-leader"), json({{"newLeaderUserId", joiner.userId}}));
    EXPECT_EQ(CurrentTeam(joiner)->MembershipStatus(), TeamsMembershipStatus::Leader);
    // The handover must come first, since a leader who leaves deletes the team. The team is
    // fetched again for the call because the earlier object was read while this player was still
    // Leader.
    EXPECT_FALSE(server.Await(leader.service->LeaveTeam(CurrentTeam(leader), {})).HasValue());
    EXPECT_EQ(CurrentTeam(leader), nullptr);
}

TEST_F(TeamsServiceTest, ALeadersLeaveDeletesTheTeamAnyoneElsesLeavesIt) {
    const Player leader = server.Login("device-lead-0001");
    const Player member = server.Login("device-memb-0002");
    server.Await(leader.service->CreateTeam(Information("Owls"), {}));
    const auto team = CurrentTeam(leader);
    // Information makes an open team unless told otherwise, so no acceptance by the leader is
    // needed before the member leaves.
    server.Await(member.service->JoinTeam(team, {}));

    EXPECT_FALSE(server.Await(member.service->LeaveTeam(CurrentTeam(member), {})).HasValue());
    // The route is built from the group id, which is separate from the six-character team id
    // checked in the test above.
    EXPECT_EQ(server.Calls().back(), "POST /v2/group/" + team->GroupID() + "/leave");
    // The member has to leave before this call, which removes the group for everyone.
    EXPECT_FALSE(server.Await(leader.service->LeaveTeam(team, {})).HasValue());
    EXPECT_EQ(server.Calls().back(), "DELETE /v2/group/" + team->GroupID());
    EXPECT_EQ(CurrentTeam(leader), nullptr);

    // A refusal of the leave is logged as well as answered.
    const auto gone = server.Await(member.service->LeaveTeam(team, {}));
    EXPECT_EQ(MessageOf(gone), "Group not found.");
    // LeaveTeam writes the server's refusal to the log as an exception, unlike the operations in
    // the next test, which only return it.
    EXPECT_EQ(server.logs->Count(LogType::Exception, "Group not found."), 1);
}

TEST_F(TeamsServiceTest, ARefusalOfTheServerIsTheOperationsErrorWithItsMessageAndNoLog) {
    const Player leader = server.Login("device-lead-0001");
    const Player other = server.Login("device-othr-0002");
    server.Await(leader.service->CreateTeam(Information("Owls"), {}));
    const auto team = CurrentTeam(leader);

    EXPECT_EQ(MessageOf(server.Await(leader.service->CreateTeam(Information("Hawks"), {}))),
              "already in a team");
    // This player is in no team yet, so the refusal can only be about the name and not about
    // membership as in the call before.
    EXPECT_EQ(MessageOf(server.Await(other.service->CreateTeam(Information("x"), {}))), "team name invalid");
    EXPECT_EQ(MessageOf(server.Await(other.service->EditTeam(team, Information("Hawks"), {}))),
              "only a leader of the team may do that");
    EXPECT_EQ(MessageOf(server.Await(other.service->KickMemberFromTeam(
                  team, MemberOf(leader, TeamMemberState::SuperAdmin), {}))),
              "only a leader of the team may do that");
    // Checked after all four refusals, so one log entry from any of them would fail the test.
    EXPECT_EQ(server.logs->Count(LogType::Exception), 0);
    EXPECT_EQ(server.logs->Count(LogType::Error), 0);
}

TEST_F(TeamsServiceTest, AnEditCarriesEveryMemberAndTheTeamAlsoWhenOnlyTheLogoChanged) {
    const Player leader = server.Login("device-lead-0001");
    server.Await(leader.service->CreateTeam(Information("Owls", true), {}));
    const auto team = CurrentTeam(leader);
    // Everything but the logo is copied from the team as it was read, which makes the logo the
    // only difference.
    const TeamsInformation newLogo(team->Name(), team->IsOpen(), team->MinLevel(), "logo_9", team->Tags());

    EXPECT_FALSE(server.Await(leader.service->EditTeam(team, newLogo, {})).HasValue());
    // The whole payload is compared, so leaving out an unchanged member would fail. The team is
    // named by its group id under "id".
    EXPECT_EQ(server.LastPayload("update-team"), json({{"teamName", "Owls"},
                                                       {"avatarUrl", "logo_9"},
                                                       {"open", true},
                                                       {"minLevel", 4},
                                                       {"tagsBitmask", 0},
                                                       {"id", team->GroupID()}}));
    EXPECT_EQ(CurrentTeam(leader)->LogoID(), "logo_9");
}

TEST_F(TeamsServiceTest, SearchesSendTheirRequestsAndReadTheTeamsBack) {
    const Player seeker = server.Login("device-seek-0001");
    // Both names contain "bees", in different case, but only the second team is open; that is what
    // separates the filtered search from a plain name match.
    server.Await(server.Login("device-bees-0002").service->CreateTeam(Information("Busy bees", false), {}));
    server.Await(server.Login("device-bees-0003").service->CreateTeam(Information("Bees Knees", true), {}));

    auto [found, error] = server.Await(seeker.service->SearchTeamsWithSearchParameters(
        TeamsSearchParameters("  bees  ", false, true, {}), {}));
    // The query is trimmed. The first flag of the parameters controls "fullness" and the second
    // "type", and a flag that is off is sent as an empty string, not left out.
    EXPECT_EQ(server.LastPayload("search-teams"),
              json::parse(R"({"query":"bees","fullness":"","type":"open","tagsBitmask":0})"));
    EXPECT_FALSE(error.HasValue());
    const auto teams = found.GetOrElse({});
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0]->Name(), "Bees Knees");
    EXPECT_EQ(teams[0]->MembershipStatus(), TeamsMembershipStatus::None);

    server.Await(seeker.service->SearchTeamsWithSearchParameters(
        TeamsSearchParameters("bees", true, false, {Tag("a", 1), Tag("b", 64)}), {}));
    // Both flags are reversed here. Bit 1 gives 2, and bit 64 wraps round to bit 0 and gives 1, so
    // the mask is 3.
    EXPECT_EQ(server.LastPayload("search-teams"),
              json::parse(R"({"query":"bees","fullness":"non-full","type":"","tagsBitmask":3})"));

    // Only two teams exist, so offset 20 lies past the last one. That still has to answer with a
    // page and no error.
    auto [page, pageError] = server.Await(seeker.service->SearchRecommendedTeams(20, {}));
    EXPECT_EQ(server.LastPayload("search-recommended-teams"), json({{"offset", 20}}));
    EXPECT_FALSE(pageError.HasValue());
    ASSERT_TRUE(page.HasValue());
    const auto first = server.Await(seeker.service->SearchRecommendedTeams(0, {})).first.GetOrElse({});
    EXPECT_EQ(first.Limit, 20);
    // Recommendations include the closed team too, so both are returned.
    ASSERT_EQ(first.Teams.size(), 2u);
    EXPECT_EQ(first.Teams[0]->Name(), "Bees Knees");
}

TEST_F(TeamsServiceTest, BlankAndUnreadableRepliesReadAsEachCallSays) {
    const Player player = server.Login("device-play-0001");
    auto& faults = *server.faults;

    // A scripted answer serves just the next request, so each one is set directly before the call
    // it is meant for and after the login.
    faults.AnswerNext(1, TeamsServiceHarness::RpcAnswer(""));
    auto recommended = server.Await(player.service->SearchRecommendedTeams(0, {}));
    EXPECT_FALSE(recommended.first.HasValue());
    // For recommended teams a blank reply is an error, whereas the search and the timeline below
    // answer it with neither a value nor an error.
    EXPECT_EQ(MessageOf(recommended.second), "Could not parse server response");

    faults.AnswerNext(1, TeamsServiceHarness::RpcAnswer("  "));
    auto free = server.Await(
        player.service->SearchTeamsWithSearchParameters(TeamsSearchParameters("x", true, true, {}), {}));
    EXPECT_FALSE(free.first.HasValue());
    EXPECT_FALSE(free.second.HasValue());

    faults.AnswerNext(1, TeamsServiceHarness::RpcAnswer(""));
    auto timeline = server.Await(player.service->GetTimelineMessages({}));
    EXPECT_FALSE(timeline.first.HasValue());
    EXPECT_FALSE(timeline.second.HasValue());
    // Covers all three blank replies: even the one that returned an error was not logged.
    EXPECT_EQ(server.logs->Count(LogType::Exception), 0);

    // Text that is not JSON is a failure of the call: logged, and its error says what the parser said.
    for (int call = 0; call < 3; ++call) {
        faults.AnswerNext(1, TeamsServiceHarness::RpcAnswer("{\"teams\": [oops"));
        std::string message;
        if (call == 0) {
            message = MessageOf(server.Await(player.service->SearchRecommendedTeams(0, {})).second);
        } else if (call == 1) {
            message = MessageOf(server
                                    .Await(player.service->SearchTeamsWithSearchParameters(
                                        TeamsSearchParameters("x", true, true, {}), {}))
                                    .second);
        } else {
            message = MessageOf(server.Await(player.service->GetTimelineMessages({})).second);
        }
        // The parser's wording is not fixed by the test. It only rules out "no error" and the
        // message used for blank replies, so that a text from the parser remains.
        EXPECT_NE(message, "(none)") << call;
        EXPECT_NE(message, "Could not parse server response") << call;
        // The three calls receive the same broken text and the log is never cleared, so the same
        // message must be found once, then twice, then three times.
        EXPECT_EQ(server.logs->Count(LogType::Exception, message), call + 1) << call << ": " << message;
    }
}

TEST_F(TeamsServiceTest, AnEnergyWaveThatCannotBeReadIsAnErrorAndABlankOneIsNoWave) {
    const Player player = server.Login("device-play-0001");
    auto& faults = *server.faults;

    // A blank reply means that the team has no wave, so both the value and the error stay empty.
    faults.AnswerNext(1, TeamsServiceHarness::RpcAnswer(""));
    auto none = server.Await(player.service->GetEnergyWave({}));
    EXPECT_FALSE(none.first.HasValue());
    EXPECT_FALSE(none.second.HasValue());
    EXPECT_EQ(server.Calls().back(), "POST /v2/rpc/energy-wave-get");

    faults.AnswerNext(1, TeamsServiceHarness::RpcAnswer("not a wave"));
    auto broken = server.Await(player.service->CreateOrContributeToEnergyWave({}));
    EXPECT_FALSE(broken.first.HasValue());
    // Wave calls return this fixed message for unreadable text, not the parser's words as the
    // calls in the test above do. The log entry is found by the name of the call.
    EXPECT_EQ(MessageOf(broken.second), "Could not parse server response");
    EXPECT_EQ(server.logs->Count(LogType::Exception, "energy-wave-create-or-cheer"), 1);

    // A wave without one of its required members is no more readable.
    faults.AnswerNext(1, TeamsServiceHarness::RpcAnswer(R"({"startTime":5,"duration":60,"users":{}})"));
    // The reply above has a start, a duration and users but no cooldown, and that alone makes the
    // wave unreadable.
    EXPECT_EQ(MessageOf(server.Await(player.service->CollectEnergyWaveReward({})).second),
              "Could not parse server response");

    faults.AnswerNext(1, TeamsServiceHarness::RpcAnswer(
                             R"({"startTime":1750000000,"duration":3600,"cooldown":600,
                                 "users":{"u1":{"state":"cheered","cheeredTime":1750000100},"u2":{"state":"idle"}}})"));
    auto wave = server.Await(player.service->GetEnergyWave({}));
    EXPECT_FALSE(wave.second.HasValue());
    const auto read = wave.first.GetOrElse(TeamsEnergyWaveResult());
    EXPECT_EQ(read.startTime, 1'750'000'000);
    EXPECT_EQ(read.cooldown, 600);
    // Users are optional in the result, so their presence is asserted before they are looked up.
    ASSERT_TRUE(read.users.has_value());
    EXPECT_EQ(read.users->at("u1").cheeredTime, 1'750'000'100);
    // An idle user has no cheer time; it must read as absent and not as zero.
    EXPECT_FALSE(read.users->at("u2").cheeredTime.has_value());
}

TEST_F(TeamsServiceTest, AFailedQueryAnswersEmptyButSaysItFailed) {
    const Player leader = server.Login("device-lead-0001");
    server.Await(leader.service->CreateTeam(Information("Owls"), {}));
    const auto team = CurrentTeam(leader);
    ASSERT_TRUE(team);

    // The team was fetched before this line on purpose, because the scripted failure goes to
    // whichever request comes next.
    server.faults->AnswerNext(1, TeamsServiceHarness::ErrorAnswer(500, 13, "Internal error."));
    auto [current, error] = server.Await(leader.service->GetCurrentTeam({}));
    EXPECT_FALSE(current.HasValue());
    EXPECT_EQ(MessageOf(error), "Internal error.");

    server.faults->FailNext(1);
    auto [members, membersError] = server.Await(leader.service->GetTeamMembers(team, {}));
    // An empty list could also mean a team without members, so the error beside it is what tells
    // the caller that the query failed.
    EXPECT_TRUE(members.empty());
    EXPECT_TRUE(membersError.HasValue());
    // One entry for each of the two failed queries; a query logs its failure, while the refused
    // operations tested earlier do not.
    EXPECT_EQ(server.logs->Count(LogType::Exception), 2);

    // Not in a team is no failure.
    auto [nothing, noError] = server.Await(server.Login("device-none-0002").service->GetCurrentTeam({}));
    EXPECT_FALSE(nothing.HasValue());
    EXPECT_FALSE(noError.HasValue());
}

TEST_F(TeamsServiceTest, WithoutASessionNothingIsSentAndEachOperationSaysSo) {
    const Player player = server.WithoutSession();
    // The team and the member are built by hand, since without a session neither can be fetched.
    const auto team = std::make_shared<Team>("group-1", "ABC123", "Owls", true, 0, "", TeamsTagList(), 1, 30,
                                             TeamsMembershipStatus::Leader);
    const auto member = std::make_shared<TeamMember>("user-2", TeamMemberState::Member);
    auto& service = *player.service;
    // Each entry runs one operation and reduces its result to the error text, so calls with
    // different return types fit one loop. The lambdas capture the locals by reference and run
    // only inside this test.
    const std::vector<std::pair<const char*, std::function<std::string()>>> operations = {
        {"CreateTeam", [&] { return MessageOf(server.Await(service.CreateTeam(Information("Owls"), {}))); }},
        {"EditTeam",
         [&] { return MessageOf(server.Await(service.EditTeam(team, Information("Owls"), {}))); }},
        {"GetCurrentTeam", [&] { return MessageOf(server.Await(service.GetCurrentTeam({})).second); }},
        {"JoinTeam", [&] { return MessageOf(server.Await(service.JoinTeam(team, {}))); }},
        {"LeaveTeam", [&] { return MessageOf(server.Await(service.LeaveTeam(team, {}))); }},
        {"GetTeamMembers", [&] { return MessageOf(server.Await(service.GetTeamMembers(team, {})).second); }},
        {"AddMemberToTeam",
         [&] { return MessageOf(server.Await(service.AddMemberToTeam(team, member, {}))); }},
        {"KickMemberFromTeam",
         [&] { return MessageOf(server.Await(service.KickMemberFromTeam(team, member, {}))); }},
        {"PromoteMember", [&] { return MessageOf(server.Await(service.PromoteMember(member, {}))); }},
        {"SearchRecommendedTeams",
         [&] { return MessageOf(server.Await(service.SearchRecommendedTeams(0, {})).second); }},
        {"SearchTeamsWithSearchParameters",
         [&] {
             return MessageOf(server
                                  .Await(service.SearchTeamsWithSearchParameters(
                                      TeamsSearchParameters("x", true, true, {}), {}))
                                  .second);
         }},
        {"GetTimelineMessages",
         [&] { return MessageOf(server.Await(service.GetTimelineMessages({})).second); }},
        {"GetEnergyWave", [&] { return MessageOf(server.Await(service.GetEnergyWave({})).second); }},
        {"CreateOrContributeToEnergyWave",
         [&] { return MessageOf(server.Await(service.CreateOrContributeToEnergyWave({})).second); }},
        {"CollectEnergyWaveReward",
         [&] { return MessageOf(server.Await(service.CollectEnergyWaveReward({})).second); }},
    };
    for (const auto& [name, run] : operations) {
        EXPECT_EQ(run(), "No valid session and server connection") << name;
    }
    // With all 15 operations run once, the total shows that each checks the session a single time.
    // An operation added to the table has to do the same.
    EXPECT_EQ(player.sessionCheck->verifications, int(operations.size()));
    // The refusal must come before anything is sent, so the recorded request list stays empty.
    EXPECT_TRUE(server.faults->Requests().empty());
    EXPECT_EQ(server.logs->Count(LogType::Exception), 0);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
