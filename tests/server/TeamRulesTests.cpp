// The server's rules for teams: who may join, accept, kick, hand over, edit and leave, what a refusal leaves
// behind (nothing), and what the searches and the activity feed answer.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CoreHarness.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;
using Testing::CoreHarness;

struct Player {
    std::string token;
    std::string id;
};

// A stand-in server with a few players, spoken to as their clients would.
class TeamServer {
public:
    TeamServer() = default;
    explicit TeamServer(int maxTeamMembers)
        : core([maxTeamMembers](ServerSettings& settings) { settings.MaxTeamMembers = maxTeamMembers; }) {}

    Player Login(const std::string& name) {
        const std::string token = core.LoginDevice("device-" + name + "-0000")["token"];
        const auto account = CoreHarness::Json(core.SendAs(token, "GET", "/v2/account"));
        return {token, account["user"]["id"]};
    }

    ResponseMessage Rpc(const Player& caller, const std::string& id, const json& payload = nullptr) {
        return core.Rpc(caller.token, id, payload.is_null() ? std::string() : payload.dump());
    }
    // The procedure's answer as JSON; null for an empty one.
    json RpcAnswer(const Player& caller, const std::string& id, const json& payload = nullptr) {
        const auto response = Rpc(caller, id, payload);
        EXPECT_EQ(response.Status, 200) << id << ": " << response.Body;
        const std::string text = CoreHarness::Json(response).value("payload", "");
        return text.empty() ? json() : json::parse(text);
    }
    ResponseMessage Group(const Player& caller, const std::string& method, const std::string& path) {
        return core.Send(method, path, "", "Bearer " + caller.token);
    }

    json CreateRequest(const std::string& name, bool open, int minLevel = 0) {
        return {{"teamName", name},
                {"avatarUrl", "logo_3"},
                {"open", open},
                {"minLevel", minLevel},
                {"tagsBitmask", 0}};
    }
    // The new team's group id.
    std::string CreateTeam(const Player& leader, const std::string& name, bool open, int minLevel = 0) {
        return RpcAnswer(leader, "create-team", CreateRequest(name, open, minLevel)).value("id", "");
    }
    ResponseMessage Join(const Player& caller, const std::string& group) {
        return Group(caller, "POST", "/v2/group/" + group + "/join");
    }
    ResponseMessage Leave(const Player& caller, const std::string& group) {
        return Group(caller, "POST", "/v2/group/" + group + "/leave");
    }
    ResponseMessage Add(const Player& caller, const std::string& group, const Player& user) {
        return Group(caller, "POST", "/v2/group/" + group + "/add?user_ids=" + user.id);
    }
    ResponseMessage Kick(const Player& caller, const std::string& group, const Player& user) {
        return Group(caller, "POST", "/v2/group/" + group + "/kick?user_ids=" + user.id);
    }
    ResponseMessage Delete(const Player& caller, const std::string& group) {
        return Group(caller, "DELETE", "/v2/group/" + group);
    }

    // Every user of the group by id, with their state.
    std::map<std::string, int> States(const Player& viewer, const std::string& group) {
        std::map<std::string, int> states;
        const auto list = CoreHarness::Json(Group(viewer, "GET", "/v2/group/" + group + "/user?limit=100"));
        for (const auto& entry : list.value("group_users", json::array())) {
            states[entry["user"]["id"]] = entry["state"];
        }
        return states;
    }
    std::vector<std::string> TimelineKeys(const Player& member) {
        std::vector<std::string> keys;
        const json answer = RpcAnswer(member, "get-team-timeline");
        for (const auto& message : answer.value("messages", json::array())) {
            keys.push_back(message["messageKey"]);
        }
        return keys;
    }
    // What every player can see of every team, to tell that a refusal changed nothing.
    json Snapshot(const std::vector<Player>& players) {
        json snapshot = json::object();
        const json teams = RpcAnswer(players.front(), "search-teams", json::object());
        snapshot["teams"] = teams;
        for (const auto& team : teams.value("teams", json::array())) {
            snapshot["users"][team["id"].get<std::string>()] = CoreHarness::Json(
                Group(players.front(), "GET", "/v2/group/" + team["id"].get<std::string>() + "/user"));
        }
        for (const auto& player : players) {
            snapshot["timeline"][player.id] = RpcAnswer(player, "get-team-timeline");
        }
        return snapshot;
    }

    CoreHarness core;
};

std::string Message(const ResponseMessage& response) {
    return CoreHarness::Json(response).value("message", "");
}

void ExpectRefused(const ResponseMessage& response, int status, const std::string& message) {
    EXPECT_EQ(response.Status, status) << response.Body;
    EXPECT_EQ(Message(response), message) << response.Body;
}

TEST(TeamRules, AnOpenTeamTakesAJoinerAsMemberAClosedOneFilesARequest) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const Player other = server.Login("other");
    const Player joiner = server.Login("joiner");
    const Player asker = server.Login("asker");
    const std::string open = server.CreateTeam(leader, "Foxes", true);
    const std::string closed = server.CreateTeam(other, "Owls", false);

    EXPECT_EQ(server.Join(joiner, open).Status, 200);
    EXPECT_EQ(server.Join(asker, closed).Status, 200);

    EXPECT_EQ(server.States(leader, open), (std::map<std::string, int>{{leader.id, 0}, {joiner.id, 2}}));
    EXPECT_EQ(server.States(leader, closed), (std::map<std::string, int>{{other.id, 0}, {asker.id, 3}}));
    const json asked = CoreHarness::Json(server.Group(asker, "GET", "/v2/user/" + asker.id + "/group"));
    ASSERT_EQ(asked["user_groups"].size(), 1u);
    EXPECT_EQ(asked["user_groups"][0]["state"], 3);
    EXPECT_EQ(asked["user_groups"][0]["group"]["id"], closed);
    // A request is no member: the team still counts one.
    EXPECT_EQ(asked["user_groups"][0]["group"]["edge_count"], 1);
    EXPECT_EQ(asked["user_groups"][0]["group"]["max_count"], 30);
}

TEST(TeamRules, ALeaderAcceptsARequestAndKicksAMemberOrARequest) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const Player first = server.Login("first");
    const Player second = server.Login("second");
    const std::string team = server.CreateTeam(leader, "Owls", false);
    server.Join(first, team);
    server.Join(second, team);

    EXPECT_EQ(server.Add(leader, team, first).Status, 200);
    EXPECT_EQ(server.States(leader, team),
              (std::map<std::string, int>{{leader.id, 0}, {first.id, 2}, {second.id, 3}}));
    EXPECT_EQ(server.TimelineKeys(first), (std::vector<std::string>{"TeamCreation", "Join"}));

    EXPECT_EQ(server.Kick(leader, team, second).Status, 200);
    EXPECT_EQ(server.Kick(leader, team, first).Status, 200);
    EXPECT_EQ(server.States(leader, team), (std::map<std::string, int>{{leader.id, 0}}));
    // Both may look for another team now.
    EXPECT_EQ(server.Join(second, team).Status, 200);
}

TEST(TeamRules, HandingTheTeamOverSwapsTheLeaderAndNamesTheOldOneInTheFeed) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const Player member = server.Login("member");
    ASSERT_EQ(server.core.SendAs(leader.token, "PUT", "/v2/account", {{"display_name", "Maple-Hill"}}).Status,
              200);
    const std::string team = server.CreateTeam(leader, "Foxes", true);
    server.Join(member, team);

    const json answer = server.RpcAnswer(leader, "change-team-leader", {{"newLeaderUserId", member.id}});
    EXPECT_TRUE(answer.is_null());
    EXPECT_EQ(server.States(leader, team), (std::map<std::string, int>{{leader.id, 2}, {member.id, 0}}));

    const json feed = server.RpcAnswer(member, "get-team-timeline");
    ASSERT_EQ(feed["messages"].size(), 3u);
    const json& promotion = feed["messages"][2];
    EXPECT_EQ(promotion["messageKey"], "Promotion");
    EXPECT_EQ(promotion["args"], json({{"TEAMLEADER", "Maple-Hill"}}));
    EXPECT_EQ(promotion["context"]["userId"], member.id);
    // The old leader is a member now and may leave.
    EXPECT_EQ(server.Leave(leader, team).Status, 200);
}

TEST(TeamRules, WhatOnlyALeaderMayDoIsRefusedToAMemberAndChangesNothing) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const Player member = server.Login("member");
    const Player other = server.Login("other");
    const Player asker = server.Login("asker");
    const std::string team = server.CreateTeam(leader, "Owls", false);
    server.Join(member, team);
    server.Add(leader, team, member);
    server.Join(asker, team);
    server.Join(other, team);
    server.Add(leader, team, other);
    const std::vector<Player> everyone{leader, member, other, asker};
    const json before = server.Snapshot(everyone);

    const struct {
        const char* what;
        std::function<ResponseMessage()> call;
        int status;
    } cases[] = {
        {"accept a request", [&] { return server.Add(member, team, asker); }, 403},
        {"reject a request", [&] { return server.Kick(member, team, asker); }, 403},
        {"kick a member", [&] { return server.Kick(member, team, other); }, 403},
        {"kick the leader", [&] { return server.Kick(member, team, leader); }, 403},
        {"delete the team", [&] { return server.Delete(member, team); }, 403},
        {"edit the team",
         [&] {
             json request = server.CreateRequest("Hawks", true);
             request["id"] = team;
             return server.Rpc(member, "update-team", request);
         },
         403},
        {"hand the team over",
         [&] {
             return server.Rpc(member, "change-team-leader", {{"newLeaderUserId", other.id}});
         },
         403},
        {"accept as a requester", [&] { return server.Add(asker, team, asker); }, 403},
    };
    for (const auto& c : cases) {
        const auto response = c.call();
        EXPECT_EQ(response.Status, c.status) << c.what << ": " << response.Body;
        EXPECT_EQ(server.Snapshot(everyone), before) << c.what;
    }
}

TEST(TeamRules, TheLeaderCannotKickThemselfNorBeKicked) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const Player admin = server.Login("admin");
    const std::string team = server.CreateTeam(leader, "Owls", true);
    server.Join(admin, team);
    ExpectRefused(server.Kick(leader, team, leader), 403, "that player cannot be kicked");
    ExpectRefused(server.Kick(leader, team, server.Login("stranger")), 404,
                  "that player is not in this team");
    ExpectRefused(server.Group(leader, "POST", "/v2/group/" + team + "/kick"), 400,
                  "\"user_ids\" must name at least one user.");
    EXPECT_EQ(server.States(leader, team).size(), 2u);
}

TEST(TeamRules, APlayerHoldsOneTeamOrOneRequestAtATime) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const Player other = server.Login("other");
    const Player player = server.Login("player");
    const std::string open = server.CreateTeam(leader, "Foxes", true);
    const std::string closed = server.CreateTeam(other, "Owls", false);

    server.Join(player, closed);
    ExpectRefused(server.Join(player, open), 400, "already in a team");
    ExpectRefused(server.Join(player, closed), 400, "already in a team");
    ExpectRefused(server.Rpc(player, "create-team", server.CreateRequest("Hawks", true)), 400,
                  "already in a team");
    ExpectRefused(server.Rpc(leader, "create-team", server.CreateRequest("Hawks", true)), 400,
                  "already in a team");

    // Withdrawing the request frees the player.
    EXPECT_EQ(server.Leave(player, closed).Status, 200);
    EXPECT_EQ(server.Join(player, open).Status, 200);
}

TEST(TeamRules, The31stPlayerFindsTheTeamFullAndTheFeedMarksEachMilestone) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const std::string team = server.CreateTeam(leader, "Crowd", true);
    for (int i = 2; i <= 30; ++i) {
        ASSERT_EQ(server.Join(server.Login("player" + std::to_string(i)), team).Status, 200) << i;
    }
    const Player late = server.Login("late");
    ExpectRefused(server.Join(late, team), 400, "team is full");
    EXPECT_EQ(server.States(leader, team).size(), 30u);

    std::vector<std::string> milestones;
    for (const auto& key : server.TimelineKeys(leader)) {
        if (key != "Join") {
            milestones.push_back(key);
        }
    }
    EXPECT_EQ(milestones, (std::vector<std::string>{"TeamCreation", "5thJoin", "10thJoin", "20thJoin",
                                                    "30thJoin", "FullTeam"}));

    // A closed team that is full takes no request either, and accepting one past its size is refused.
    TeamServer small(2);
    const Player owner = small.Login("owner");
    const Player first = small.Login("first");
    const Player second = small.Login("second");
    const std::string closed = small.CreateTeam(owner, "Owls", false);
    small.Join(first, closed);
    small.Join(second, closed);
    EXPECT_EQ(small.Add(owner, closed, first).Status, 200);
    ExpectRefused(small.Add(owner, closed, second), 400, "team is full");
    EXPECT_EQ(small.States(owner, closed).at(second.id), 3);
    ExpectRefused(small.Join(small.Login("third"), closed), 400, "team is full");
}

TEST(TeamRules, APlayerBelowTheTeamsMinimumLevelCannotJoin) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const std::string team = server.CreateTeam(leader, "Elders", true, 10);
    const auto publish = [&](const Player& player, int level) {
        const json save = {{"playerProfileSave", {{"publicProfile", {{"level", level}}}}}};
        const json write = {
            {"objects", {{{"collection", "gamestate"}, {"key", "mainstate"}, {"value", save.dump()}}}}};
        ASSERT_EQ(server.core.SendAs(player.token, "PUT", "/v2/storage", write).Status, 200);
    };
    const Player young = server.Login("young");
    const Player grown = server.Login("grown");
    publish(young, 9);
    publish(grown, 10);

    ExpectRefused(server.Join(young, team), 400, "level too low");
    EXPECT_EQ(server.Join(grown, team).Status, 200);
    // Nothing published, nothing to hold against the player.
    EXPECT_EQ(server.Join(server.Login("unknown"), team).Status, 200);
}

TEST(TeamRules, ALeaderLeavesOnlyAnEmptyTeamWhichGoesWithThem) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const Player member = server.Login("member");
    const std::string team = server.CreateTeam(leader, "Foxes", true);
    server.Join(member, team);

    ExpectRefused(server.Leave(leader, team), 400, "a leader must hand the team over first");
    EXPECT_EQ(server.Leave(member, team).Status, 200);
    ExpectRefused(server.Leave(member, team), 404, "not in this team");
    EXPECT_EQ(server.Leave(leader, team).Status, 200);
    ExpectRefused(server.Join(member, team), 404, "Group not found.");
    // The name is free again.
    EXPECT_FALSE(server.CreateTeam(member, "Foxes", true).empty());
}

TEST(TeamRules, OnlyTheLeaderDeletesATeamAndItsMembersAndRequestsAreFreed) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const Player member = server.Login("member");
    const Player asker = server.Login("asker");
    const std::string team = server.CreateTeam(leader, "Owls", false);
    server.Join(member, team);
    server.Add(leader, team, member);
    server.Join(asker, team);

    EXPECT_EQ(server.Delete(leader, team).Status, 200);
    EXPECT_TRUE(server.RpcAnswer(member, "get-team-timeline").is_null());
    EXPECT_TRUE(
        CoreHarness::Json(server.Group(asker, "GET", "/v2/user/" + asker.id + "/group"))["user_groups"]
            .empty());
    EXPECT_FALSE(server.CreateTeam(asker, "Hawks", true).empty());
}

TEST(TeamRules, ATeamsNameAndSettingsAreCheckedBeforeAnythingIsKept) {
    TeamServer server;
    const Player taken = server.Login("taken");
    server.CreateTeam(taken, "Foxes", true);
    const Player player = server.Login("player");
    const auto request = [&](json changes) {
        json body = server.CreateRequest("Bees", true);
        body.update(changes);
        return body;
    };
    const struct {
        json changes;
        int status;
        std::string message;
    } refused[] = {
        {{{"teamName", "ab"}}, 400, "team name invalid"},
        {{{"teamName", "   ab   "}}, 400, "team name invalid"},
        {{{"teamName", std::string(21, 'a')}}, 400, "team name invalid"},
        {{{"teamName", "Fox!es"}}, 400, "team name invalid"},
        {{{"teamName", "Fox\u00e9s"}}, 400, "team name invalid"},
        {{{"teamName", "Fox\u0001es"}}, 400, "team name invalid"},
        {{{"teamName", "Fox\u202ees"}}, 400, "team name invalid"},
        {{{"teamName", "Darn Good"}}, 400, "team name invalid"},
        {{{"teamName", 12}}, 400, "\"teamName\" must be text."},
        {{{"teamName", " FOXES "}}, 409, "team name taken"},
        {{{"minLevel", 1000}}, 400, "\"minLevel\" must be a whole number from 0 to 999."},
        {{{"minLevel", -1}}, 400, "\"minLevel\" must be a whole number from 0 to 999."},
        {{{"tagsBitmask", -1}},
         400,
         "\"tagsBitmask\" must be a whole number from 0 to 18446744073709551615."},
        {{{"tagsBitmask", "18446744073709551616"}},
         400,
         "\"tagsBitmask\" must be a whole number from 0 to 18446744073709551615."},
        {{{"tagsBitmask", 1.5}},
         400,
         "\"tagsBitmask\" must be a whole number from 0 to 18446744073709551615."},
        {{{"avatarUrl", std::string(65, 'a')}},
         400,
         "\"avatarUrl\" must be text of at most 64 characters without control characters."},
        {{{"open", "yes"}}, 400, "\"open\" must be true or false."},
    };
    for (const auto& c : refused) {
        ExpectRefused(server.Rpc(player, "create-team", request(c.changes)), c.status, c.message);
    }
    ExpectRefused(server.Rpc(player, "create-team", json::array()), 400, "Payload must be a JSON object.");
    EXPECT_TRUE(
        CoreHarness::Json(server.Group(player, "GET", "/v2/user/" + player.id + "/group"))["user_groups"]
            .empty());

    const json created = server.RpcAnswer(
        player, "create-team",
        request({{"teamName", "  Busy Bees-2_  "}, {"tagsBitmask", "18446744073709551615"}}));
    const std::string code = created["name"];
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos) << code;
    EXPECT_EQ(
        json::parse(created["metadata"].get<std::string>()),
        json::parse(
            R"({"aux_group":{"minLevel":0,"teamName":"Busy Bees-2_","tagsBitmask":18446744073709551615}})"));
    EXPECT_EQ(created["avatar_url"], "logo_3");
    EXPECT_EQ(created["open"], json({{"value", true}}));
    EXPECT_EQ(created["edge_count"], 1);
    EXPECT_EQ(created["max_count"], 30);
}

TEST(TeamRules, ALeaderEditsTheTeamUnderTheSameChecks) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const Player other = server.Login("other");
    const std::string team = server.CreateTeam(leader, "Foxes", false);
    server.CreateTeam(other, "Owls", true);
    const auto edit = [&](const std::string& name) {
        json request = server.CreateRequest(name, true, 12);
        request["id"] = team;
        request["tagsBitmask"] = 9;
        return server.Rpc(leader, "update-team", request);
    };

    ExpectRefused(edit("owls"), 409, "team name taken");
    ExpectRefused(edit("x"), 400, "team name invalid");
    // Its own name, in other letters, is no clash.
    ASSERT_EQ(edit("FOXES").Status, 200);
    const json listed = CoreHarness::Json(server.Group(leader, "GET", "/v2/user/" + leader.id + "/group"));
    const json& group = listed["user_groups"][0]["group"];
    EXPECT_EQ(group["open"], true);
    EXPECT_EQ(json::parse(group["metadata"].get<std::string>()),
              json::parse(R"({"aux_group":{"minLevel":12,"teamName":"FOXES","tagsBitmask":9}})"));
    json noId = server.CreateRequest("Foxes", true);
    ExpectRefused(server.Rpc(leader, "update-team", noId), 400, "\"id\" must name the team.");
}

TEST(TeamRules, TheFeedAfterCreationAndOneJoinNamesBothPlayers) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const Player joiner = server.Login("joiner");
    ASSERT_EQ(server.core.SendAs(joiner.token, "PUT", "/v2/account", {{"avatar_url", "avatar_7"}}).Status,
              200);
    const std::string team = server.CreateTeam(leader, "Foxes", true);
    server.core.Clock().Advance(60);
    server.Join(joiner, team);

    const json feed = server.RpcAnswer(joiner, "get-team-timeline");
    EXPECT_EQ(feed["ignoredEvents"], json::object());
    ASSERT_EQ(feed["messages"].size(), 2u);
    EXPECT_EQ(feed["messages"][0]["messageKey"], "TeamCreation");
    EXPECT_EQ(feed["messages"][0]["context"]["userId"], leader.id);
    EXPECT_EQ(feed["messages"][1]["messageKey"], "Join");
    EXPECT_EQ(feed["messages"][1]["context"], json({{"userId", joiner.id}, {"userAvatarUrl", "avatar_7"}}));
    EXPECT_EQ(feed["messages"][1]["args"], json::object());
    EXPECT_EQ(feed["messages"][1]["time"].get<int64_t>() - feed["messages"][0]["time"].get<int64_t>(), 60);

    // Outside a team, and waiting on a request, there is no feed.
    const Player asker = server.Login("asker");
    EXPECT_TRUE(server.RpcAnswer(asker, "get-team-timeline").is_null());
    const std::string closed = server.CreateTeam(server.Login("owner"), "Owls", false);
    server.Join(asker, closed);
    EXPECT_TRUE(server.RpcAnswer(asker, "get-team-timeline").is_null());

    // Fourteen days on, the first events are past.
    server.core.Clock().Advance(14 * 24 * 3600 - 30);
    EXPECT_EQ(server.TimelineKeys(server.Login("joiner")), (std::vector<std::string>{"Join"}));
}

TEST(TeamRules, RecommendedTeamsListOpenTeamsWithRoomFirstOldestFirst) {
    TeamServer server(2);
    std::vector<std::string> names;
    const auto create = [&](const std::string& name, bool open) {
        server.core.Clock().Advance(1);
        server.CreateTeam(server.Login(name), name, open);
    };
    create("Closed1", false);
    create("Open1", true);
    create("Full1", true);
    server.Join(server.Login("filler"), server.RpcAnswer(server.Login("seeker"), "search-teams",
                                                         {{"query", "full1"}})["teams"][0]["id"]);
    create("Open2", true);
    const auto names_of = [](const json& answer) {
        std::vector<std::string> out;
        for (const auto& team : answer["teams"]) {
            out.push_back(json::parse(team["metadata"].get<std::string>())["aux_group"]["teamName"]);
        }
        return out;
    };
    const Player seeker = server.Login("seeker");
    const json page = server.RpcAnswer(seeker, "search-recommended-teams", {{"offset", 0}});
    EXPECT_EQ(page["limit"], 20);
    EXPECT_EQ(names_of(page), (std::vector<std::string>{"Open1", "Open2", "Closed1", "Full1"}));
    EXPECT_EQ(names_of(server.RpcAnswer(seeker, "search-recommended-teams", {{"offset", 3}})),
              (std::vector<std::string>{"Full1"}));
    EXPECT_EQ(server.RpcAnswer(seeker, "search-recommended-teams")["teams"].size(), 4u);
    ExpectRefused(server.Rpc(seeker, "search-recommended-teams", {{"offset", -1}}), 400,
                  "\"offset\" must be a whole number from 0 to 2147483647.");
}

TEST(TeamRules, TheFreeSearchFiltersByNameFullnessTypeAndTags) {
    TeamServer server(2);
    const auto create = [&](const std::string& name, bool open, uint64_t tags) {
        json request = server.CreateRequest(name, open);
        request["tagsBitmask"] = tags;
        return server.RpcAnswer(server.Login(name), "create-team", request)["id"].get<std::string>();
    };
    create("Busy Bees", true, 0b011);
    create("Bumble BEES", false, 0b001);
    const std::string full = create("Beeswax", true, 0b111);
    create("Wasps", true, 0b111);
    server.Join(server.Login("filler"), full);

    const Player seeker = server.Login("seeker");
    const auto search = [&](const std::string& query, const std::string& fullness, const std::string& type,
                            uint64_t tags) {
        std::vector<std::string> names;
        const json answer = server.RpcAnswer(
            seeker, "search-teams",
            {{"query", query}, {"fullness", fullness}, {"type", type}, {"tagsBitmask", tags}});
        for (const auto& team : answer["teams"]) {
            names.push_back(json::parse(team["metadata"].get<std::string>())["aux_group"]["teamName"]);
        }
        return names;
    };
    EXPECT_EQ(search("  bees  ", "", "", 0),
              (std::vector<std::string>{"Busy Bees", "Bumble BEES", "Beeswax"}));
    EXPECT_EQ(search("bees", "non-full", "", 0), (std::vector<std::string>{"Busy Bees", "Bumble BEES"}));
    EXPECT_EQ(search("bees", "", "open", 0), (std::vector<std::string>{"Busy Bees", "Beeswax"}));
    EXPECT_EQ(search("", "", "", 0b010), (std::vector<std::string>{"Busy Bees", "Beeswax", "Wasps"}));
    EXPECT_EQ(search("", "non-full", "open", 0b110), (std::vector<std::string>{"Wasps"}));
    EXPECT_TRUE(search("hornets", "", "", 0).empty());

    ExpectRefused(server.Rpc(seeker, "search-teams", {{"fullness", "half"}}), 400,
                  "\"fullness\" must be \"\" or \"non-full\".");
    ExpectRefused(server.Rpc(seeker, "search-teams", {{"type", "closed"}}), 400,
                  "\"type\" must be \"\" or \"open\".");
}

TEST(TeamRules, AGroupsUsersPageByCursorAndFilterByState) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const std::string team = server.CreateTeam(leader, "Owls", false);
    std::vector<Player> askers;
    for (int i = 0; i < 3; ++i) {
        askers.push_back(server.Login("asker" + std::to_string(i)));
        server.Join(askers.back(), team);
    }
    server.Add(leader, team, askers[0]);

    const json first = CoreHarness::Json(server.Group(leader, "GET", "/v2/group/" + team + "/user?limit=2"));
    ASSERT_EQ(first["group_users"].size(), 2u);
    EXPECT_EQ(first["group_users"][0]["state"], 0);
    EXPECT_EQ(first["group_users"][1]["state"], 2);
    const json second = CoreHarness::Json(server.Group(
        leader, "GET", "/v2/group/" + team + "/user?limit=2&cursor=" + first["cursor"].get<std::string>()));
    ASSERT_EQ(second["group_users"].size(), 2u);
    EXPECT_FALSE(second.contains("cursor"));
    EXPECT_EQ(second["group_users"][1]["user"]["id"], askers[2].id);

    const json requests =
        CoreHarness::Json(server.Group(leader, "GET", "/v2/group/" + team + "/user?state=3"));
    EXPECT_EQ(requests["group_users"].size(), 2u);
    for (const char* bad : {"?limit=0", "?limit=101", "?state=4", "?cursor=nonsense"}) {
        EXPECT_EQ(server.Group(leader, "GET", "/v2/group/" + team + "/user" + bad).Status, 400) << bad;
    }
    ExpectRefused(server.Group(leader, "GET", "/v2/group/no-such-group/user"), 404, "Group not found.");
}

TEST(TeamRules, TeamsSurviveARestartOfTheServer) {
    TeamServer server;
    const Player leader = server.Login("leader");
    const Player member = server.Login("member");
    const std::string team = server.CreateTeam(leader, "Foxes", true);
    server.Join(member, team);
    server.core.Reopen();
    EXPECT_EQ(server.States(leader, team), (std::map<std::string, int>{{leader.id, 0}, {member.id, 2}}));
    EXPECT_EQ(server.TimelineKeys(member), (std::vector<std::string>{"TeamCreation", "Join"}));
}

}  // namespace
}  // namespace Quillmoor::Server
