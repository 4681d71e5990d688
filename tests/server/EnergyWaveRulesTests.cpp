// The server's energy waves: who starts, cheers and collects when, what a refusal leaves (nothing), the
// reply's shape and the feed's two events.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

// Plays several team members against one core. The clock moves only through Advance, so the tests
// can check a rule on the exact second it changes.
class EnergyWaveServer {
public:
    EnergyWaveServer()
        : core([](ServerSettings& settings) {
              // Equal lengths keep the sums simple: a wave started at second 0 ends at 60, and its
              // cooldown at 120.
              settings.EnergyWaveDurationSeconds = 60;
              settings.EnergyWaveCooldownSeconds = 60;
          }) {}

    Player Login(const std::string& name) {
        const std::string token = core.LoginDevice("device-" + name + "-0000")["token"];
        // The login supplies the token; the user id, by which waves list their members, is read
        // from the account.
        const auto account = CoreHarness::Json(core.SendAs(token, "GET", "/v2/account"));
        return {token, account["user"]["id"]};
    }
    ResponseMessage Rpc(const Player& caller, const std::string& id) { return core.Rpc(caller.token, id); }
    // The answer's payload as JSON (null for an empty one) after a 200.
    json Answer(const Player& caller, const std::string& id) {
        const auto response = Rpc(caller, id);
        EXPECT_EQ(response.Status, 200) << id << ": " << response.Body;
        // The payload is a string that itself holds JSON, so it is parsed a second time. An empty
        // one would not parse and becomes null, which is how "no wave yet" shows.
        const std::string text = CoreHarness::Json(response).value("payload", "");
        return text.empty() ? json() : json::parse(text);
    }
    std::string CreateTeam(const Player& leader) {
        const json request = {{"teamName", "Foxes"},
                              {"avatarUrl", "logo_3"},
                              {"open", true},
                              {"minLevel", 0},
                              {"tagsBitmask", 0}};
        const auto response = core.Rpc(leader.token, "create-team", request.dump());
        const std::string text = CoreHarness::Json(response).value("payload", "");
        return json::parse(text).value("id", "");
    }
    void Join(const Player& caller, const std::string& group) {
        EXPECT_EQ(core.Send("POST", "/v2/group/" + group + "/join", "", "Bearer " + caller.token).Status,
                  200);
    }
    std::vector<json> Timeline(const Player& member) {
        std::vector<json> events;
        for (const auto& message : Answer(member, "get-team-timeline").value("messages", json::array())) {
            // Messages with other keys are left out, so a test can assert the exact number of wave
            // events.
            if (message["messageKey"] == "CheerStart" || message["messageKey"] == "CheerEnd") {
                events.push_back(message);
            }
        }
        return events;
    }
    void Advance(int seconds) { core.Clock().Advance(seconds); }
    [[nodiscard]] int64_t Now() { return core.Clock().NowUnixSeconds(); }

    CoreHarness core;
};

std::string Message(const ResponseMessage& response) {
    // A response without a message gives an empty string, which matches none of the refusals
    // expected below.
    return CoreHarness::Json(response).value("message", "");
}

TEST(EnergyWaveRules, AWaveStartsCheersEndsAndPaysEachCheererOnce) {
    EnergyWaveServer server;
    const Player a = server.Login("a");
    const Player b = server.Login("b");
    const Player c = server.Login("c");
    const std::string group = server.CreateTeam(a);
    server.Join(b, group);
    EXPECT_TRUE(server.Answer(a, "energy-wave-get").is_null());

    const int64_t start = server.Now();
    const json started = server.Answer(a, "energy-wave-create-or-cheer");
    EXPECT_EQ(started["startTime"], start);
    EXPECT_EQ(started["duration"], 60);
    EXPECT_EQ(started["cooldown"], 60);
    // Members in the order they joined; the starter has cheered.
    EXPECT_EQ(started["users"].dump(),
              json::parse(R"({")" + a.id + R"(":{"state":"cheered","cheeredTime":)" + std::to_string(start) +
                          R"(},")" + b.id + R"(":{"state":"sitting"}})")
                  .dump());
    // This player joins after the start: the running wave does not take in a later member, yet
    // that member can read it.
    server.Join(c, group);
    server.Advance(10);
    const json cheered = server.Answer(b, "energy-wave-create-or-cheer");
    EXPECT_EQ(cheered["users"][b.id]["state"], "cheered");
    EXPECT_EQ(cheered["users"][b.id]["cheeredTime"], start + 10);
    EXPECT_FALSE(cheered["users"].contains(c.id));
    EXPECT_EQ(server.Answer(c, "energy-wave-get")["startTime"], start);

    // 10 + 50 puts the clock at start + 60, the first second at which a collect is accepted.
    server.Advance(50);
    const json collected = server.Answer(a, "energy-wave-collect");
    EXPECT_EQ(collected["users"][a.id]["state"], "collected");
    EXPECT_EQ(collected["users"][a.id]["cheeredTime"], start);
    EXPECT_EQ(collected["users"][b.id]["state"], "cheered");

    // One second past the end, two members read the wave in turn. The feed must still hold a
    // single CheerEnd, stamped start + 60 and not the time of the read.
    server.Advance(1);
    server.Answer(b, "energy-wave-get");
    server.Answer(a, "energy-wave-get");
    const auto events = server.Timeline(c);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0]["messageKey"], "CheerStart");
    EXPECT_EQ(events[0]["time"], start);
    EXPECT_EQ(events[0]["context"]["userId"], a.id);
    EXPECT_TRUE(events[0]["args"].contains("PLAYER"));
    EXPECT_EQ(events[1]["messageKey"], "CheerEnd");
    EXPECT_EQ(events[1]["time"], start + 60);
}

TEST(EnergyWaveRules, RefusalsChangeNothing) {
    EnergyWaveServer server;
    const Player a = server.Login("a");
    const Player b = server.Login("b");
    const Player outsider = server.Login("outsider");
    const std::string group = server.CreateTeam(a);
    server.Join(b, group);
    server.Answer(a, "energy-wave-create-or-cheer");

    // The rows run in order and their advances add up: the first two at second 0, the third at 60,
    // the rest at 61. A row moved or inserted shifts the time of those after it.
    const struct {
        const char* what;
        int advance;
        const Player* caller;
        const char* rpc;
        const char* message;
    } refusals[] = {
        {"a second cheer", 0, &a, "energy-wave-create-or-cheer", "cannot cheer now"},
        {"a collect before the end", 0, &a, "energy-wave-collect", "nothing to collect"},
        {"a collect of one who did not cheer", 60, &b, "energy-wave-collect", "nothing to collect"},
        {"a cheer after the end", 1, &b, "energy-wave-create-or-cheer", "cannot cheer now"},
        {"outside a team", 0, &outsider, "energy-wave-get", "not in a team"},
        {"outside a team", 0, &outsider, "energy-wave-create-or-cheer", "not in a team"},
        {"outside a team", 0, &outsider, "energy-wave-collect", "not in a team"},
    };
    for (const auto& refusal : refusals) {
        // The clock moves before the first read, so the refused call is all that lies between the
        // two answers compared.
        server.Advance(refusal.advance);
        const json before = server.Answer(a, "energy-wave-get");
        const auto response = server.Rpc(*refusal.caller, refusal.rpc);
        EXPECT_NE(response.Status, 200) << refusal.what;
        EXPECT_EQ(Message(response), refusal.message) << refusal.what;
        EXPECT_EQ(server.Answer(a, "energy-wave-get"), before) << refusal.what;
    }
    // At second 61 the starter's reward is still there, so the refused calls did not use it up.
    // The collect that succeeds does, and the next one is refused.
    EXPECT_EQ(server.Answer(a, "energy-wave-collect")["users"][a.id]["state"], "collected");
    const auto second = server.Rpc(a, "energy-wave-collect");
    EXPECT_EQ(Message(second), "nothing to collect");
}

TEST(EnergyWaveRules, AfterTheCooldownACheerStartsANewWave) {
    EnergyWaveServer server;
    const Player a = server.Login("a");
    const Player b = server.Login("b");
    server.Join(b, server.CreateTeam(a));
    const int64_t first = server.Answer(a, "energy-wave-create-or-cheer")["startTime"];
    // 60 seconds of wave and 60 of cooldown: second 120 still belongs to the cooldown, and 121 is
    // the first at which a cheer starts a wave.
    server.Advance(120);
    // The caller has not cheered in this wave, so the refusal comes from the time and not from a
    // second cheer.
    EXPECT_EQ(Message(server.Rpc(b, "energy-wave-create-or-cheer")), "cannot cheer now");
    server.Advance(1);
    const json second = server.Answer(b, "energy-wave-create-or-cheer");
    EXPECT_EQ(second["startTime"], first + 121);
    EXPECT_EQ(second["users"][b.id]["state"], "cheered");
    // Cheers do not carry over: the starter of the first wave is back to sitting in the second.
    EXPECT_EQ(second["users"][a.id]["state"], "sitting");
    // The first wave's reward is gone with it: only the latest wave can be collected.
    EXPECT_EQ(Message(server.Rpc(a, "energy-wave-collect")), "nothing to collect");
}

}  // namespace
}  // namespace Quillmoor::Server
