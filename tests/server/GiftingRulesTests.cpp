// The server's rules for team gifting: who may ask, help, cancel and claim, what each refusal leaves behind
// (nothing), and what a request looks like on the wire.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "CoreHarness.h"

namespace Quillmoor::Server {
namespace {

using json = nlohmann::ordered_json;
using Testing::CoreHarness;

// The smallest item catalogue the tests need: two identifiers that can be asked for. Any other
// name, such as Tool99, counts as unknown.
constexpr const char* kConfig =
    R"({"GlobalData":[{}],"ItemData":[{"Identifier":"Tool3","Type":"Tool","Level":3},{"Identifier":"Gem1"}]})";
constexpr int64_t kDay = 86400;

// The token authenticates calls, while the id is what payloads and answers use to name a player.
struct Player {
    std::string token;
    std::string id;
};

struct Answer {
    int status = 0;
    std::string message;
    // The procedure's payload as JSON, null when empty or refused.
    json payload;
};

// Wraps the harness so that tests speak in gifting terms. Its methods send real requests and hand
// back the reply, so a refusal reaches the test as data instead of ending it.
class GiftingServer {
public:
    GiftingServer() : core(kConfig) {}

    // The name becomes part of a device id, so "aaaa" logs in as "device-aaaa-0000". The user id
    // is then read from the account with the new token.
    Player Login(const std::string& name) {
        const std::string token = core.LoginDevice("device-" + name + "-0000")["token"];
        const auto account = CoreHarness::Json(core.SendAs(token, "GET", "/v2/account"));
        return {token, account["user"]["id"]};
    }
    Answer Rpc(const Player& caller, const std::string& id, const json& payload = nullptr) {
        // A null payload is sent as an empty string, not as the text "null". An empty array is not
        // null and goes out as "[]", which the case of a payload that is no object relies on.
        const auto response = core.Rpc(caller.token, id, payload.is_null() ? std::string() : payload.dump());
        const json body = CoreHarness::Json(response);
        Answer answer{response.Status, body.value("message", ""), nullptr};
        // The payload arrives as a string inside the reply's JSON and needs a second parse. A
        // refused call skips it and keeps the null payload.
        const std::string text = response.Status == 200 ? body.value("payload", "") : std::string();
        if (!text.empty()) {
            // Ordered: the order of helpers and requests is part of the answer.
            answer.payload = json::parse(text);
        }
        return answer;
    }
    // Names the team by its group id.
    std::string CreateTeam(const Player& leader, const std::string& name) {
        const json request = {
            {"teamName", name}, {"avatarUrl", "logo_1"}, {"open", true}, {"minLevel", 0}, {"tagsBitmask", 0}};
        // Unwraps the payload string and takes the id from it. A reply without a payload falls
        // back to "{}" and so to an empty id, with no failure reported here.
        return json::parse(CoreHarness::Json(core.Rpc(leader.token, "create-team", request.dump()))
                               .value("payload", "{}"))
            .value("id", "");
    }
    void Join(const Player& caller, const std::string& group) {
        EXPECT_EQ(core.Send("POST", "/v2/group/" + group + "/join", "", "Bearer " + caller.token).Status,
                  200);
    }
    void Leave(const Player& caller, const std::string& group) {
        EXPECT_EQ(core.Send("POST", "/v2/group/" + group + "/leave", "", "Bearer " + caller.token).Status,
                  200);
    }
    // The defaults describe a valid request, so a test states just the value it wants to vary.
    Answer Ask(const Player& caller, const std::string& item = "Tool3", int helps = 2, int64_t decay = kDay) {
        return Rpc(caller, "team-gifting-ask-help",
                   {{"item", item}, {"helpsRequired", helps}, {"decayDuration", decay}});
    }
    // A request is addressed by its asker together with the time it was asked, not by an id of its
    // own.
    Answer Give(const Player& caller, const Player& asker, int64_t time) {
        return Rpc(caller, "team-gifting-give-help", {{"userId", asker.id}, {"askHelpRequestTime", time}});
    }
    json Requests(const Player& viewer) { return Rpc(viewer, "team-gifting-get-requests").payload; }
    // The team's timeline keys and who each is about.
    std::vector<std::string> ThankYous(const Player& viewer) {
        std::vector<std::string> thanked;
        const auto feed = Rpc(viewer, "get-team-timeline").payload;
        for (const auto& message : feed["messages"]) {
            // Other kinds of timeline message are passed over; the order of the feed is kept, so
            // callers can compare it with the order of helping.
            if (message["messageKey"] == "TeamGiftingThankYou") {
                thanked.push_back(message["context"]["userId"]);
            }
        }
        return thanked;
    }

    CoreHarness core;
};

// Every test starts with a, b and c in one team, a being its creator, and with no request made
// yet.
class GiftingRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed start makes times predictable. Tests read Now() before asking and use it as the
        // request's time, which holds only while the clock stands still in between.
        core.core.Clock().Set(1'750'000'000);
        a = core.Login("aaaa");
        b = core.Login("bbbb");
        c = core.Login("cccc");
        team = core.CreateTeam(a, "Foxes");
        core.Join(b, team);
        core.Join(c, team);
    }
    int64_t Now() { return core.core.Clock().NowUnixSeconds(); }

    GiftingServer core;
    Player a, b, c;
    std::string team;
};

TEST_F(GiftingRulesTest, AskHelpAndClaimGoOverTheWireInTheirShapeAndThankEveryHelper) {
    const int64_t asked = Now();
    const Answer ask = core.Ask(a);
    ASSERT_EQ(ask.status, 200) << ask.message;
    // Parsing and dumping the expected text strips its line break and spaces but keeps the order
    // of keys, so the comparison pins that order too. With a start of 1750000000 and a life of
    // 86400, decays is 1750086400.
    EXPECT_EQ(ask.payload.dump(), json::parse(R"({"item":"Tool3","helpsRequired":2,"decayDuration":86400,
        "time":)" + std::to_string(asked) + R"(,"decays":)" +
                                              std::to_string(asked + kDay) + R"(,"helpers":{}})")
                                      .dump());

    // c helps at asked + 10 and b at asked + 15, although b joined the team first, so the order of
    // helping differs from that of joining.
    core.core.Clock().Advance(10);
    const Answer first = core.Give(c, a, asked);
    ASSERT_EQ(first.status, 200) << first.message;
    core.core.Clock().Advance(5);
    const Answer second = core.Give(b, a, asked);
    ASSERT_EQ(second.status, 200) << second.message;
    // In help order, not by id.
    std::vector<std::string> helpers;
    for (const auto& [id, helper] : second.payload["helpers"].items()) {
        helpers.push_back(id);
    }
    EXPECT_EQ(helpers, (std::vector<std::string>{c.id, b.id}));
    // helpTime is an absolute time in seconds, not an offset from the ask.
    EXPECT_EQ(second.payload["helpers"][c.id]["helpTime"], asked + 10);

    const json listed = core.Requests(b);
    ASSERT_TRUE(listed["helpRequests"].contains(a.id)) << listed;
    // The list carries the same object that the last helper received, keyed by the asker's id.
    EXPECT_EQ(listed["helpRequests"][a.id], second.payload);

    const Answer claim = core.Rpc(a, "team-gifting-claim-request");
    ASSERT_EQ(claim.status, 200) << claim.message;
    // Two helps meet the two required, so the claim succeeds. It answers with the finished request
    // and takes it off the list.
    EXPECT_EQ(claim.payload, second.payload);
    EXPECT_EQ(core.Requests(a), json::parse(R"({"helpRequests":{}})"));
    EXPECT_EQ(core.ThankYous(a), (std::vector<std::string>{c.id, b.id}));
    // A second claim finds nothing and gets the same message as a claim on an unfinished request.
    EXPECT_EQ(core.Rpc(a, "team-gifting-claim-request").message, "request not complete");
}

TEST_F(GiftingRulesTest, EachRefusalHasItsMessageAndLeavesTheRequestsAsTheyWere) {
    const int64_t asked = Now();
    // One help is enough here, so the single gift after the loop completes the request.
    ASSERT_EQ(core.Ask(a, "Tool3", 1).status, 200);
    const Player loner = core.Login("lone");
    const Player other = core.Login("othr");
    // This player needs a team of their own; otherwise the case below would stop at "not in a
    // team" and never reach the lookup of the request.
    core.CreateTeam(other, "Owls");

    struct Case {
        const char* name;
        std::function<Answer()> call;
        int status;
        std::string message;
    };
    // Cases share one server and run in order, each expecting the state the first ask left. An
    // empty message means that some explanation must come back but its wording is not fixed.
    const std::vector<Case> cases = {
        {"outside a team, ask", [&] { return core.Ask(loner); }, 400, "not in a team"},
        {"outside a team, give", [&] { return core.Give(loner, a, asked); }, 400, "not in a team"},
        {"outside a team, cancel", [&] { return core.Rpc(loner, "team-gifting-cancel-help"); }, 400,
         "not in a team"},
        {"outside a team, claim", [&] { return core.Rpc(loner, "team-gifting-claim-request"); }, 400,
         "not in a team"},
        {"outside a team, list", [&] { return core.Rpc(loner, "team-gifting-get-requests"); }, 400,
         "not in a team"},
        {"a second open request", [&] { return core.Ask(a, "Gem1"); }, 400, "request already open"},
        {"an unknown item", [&] { return core.Ask(b, "Tool99"); }, 400, ""},
        {"no item",
         [&] {
             return core.Rpc(b, "team-gifting-ask-help", {{"helpsRequired", 2}, {"decayDuration", kDay}});
         },
         400, ""},
        {"no helps", [&] { return core.Ask(b, "Tool3", 0); }, 400, ""},
        {"too many helps", [&] { return core.Ask(b, "Tool3", 21); }, 400, ""},
        {"too short a life", [&] { return core.Ask(b, "Tool3", 2, 59); }, 400, ""},
        {"too long a life", [&] { return core.Ask(b, "Tool3", 2, 604801); }, 400, ""},
        {"a payload that is no object", [&] { return core.Rpc(b, "team-gifting-ask-help", json::array()); },
         400, ""},
        {"helping oneself", [&] { return core.Give(a, a, asked); }, 400, "cannot help yourself"},
        {"a time no request has", [&] { return core.Give(b, a, asked + 1); }, 404, "no such request"},
        {"another team's request", [&] { return core.Give(other, a, asked); }, 404, "no such request"},
        {"claiming an incomplete one", [&] { return core.Rpc(a, "team-gifting-claim-request"); }, 400,
         "request not complete"},
    };
    const json before = core.Requests(a);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Answer answer = test.call();
        EXPECT_EQ(answer.status, test.status) << answer.message;
        if (!test.message.empty()) {
            EXPECT_EQ(answer.message, test.message);
        } else {
            EXPECT_FALSE(answer.message.empty());
        }
        EXPECT_EQ(core.Requests(a), before);
    }

    // Complete, it takes no more help; and nobody helps twice.
    ASSERT_EQ(core.Give(b, a, asked).status, 200);
    // Both refusals would fit here, as b has helped and the request is complete. The message shows
    // that the repeated helper is checked first.
    EXPECT_EQ(core.Give(b, a, asked).message, "already helped");
    // c has not helped yet, so completeness is what stops this one.
    EXPECT_EQ(core.Give(c, a, asked).message, "request complete");
}

TEST_F(GiftingRulesTest, ADecayedIncompleteRequestIsGoneFromTheListAndFromTheWayOfTheNextAsk) {
    const int64_t asked = Now();
    // Both requests live for 60 seconds, but a's needs two helps and gets none, while b's needs
    // one and gets it. Completion is what separates their fates.
    ASSERT_EQ(core.Ask(a, "Tool3", 2, 60).status, 200);
    ASSERT_EQ(core.Ask(b, "Gem1", 1, 60).status, 200);
    ASSERT_EQ(core.Give(c, b, asked).status, 200);

    // Lands exactly on the decay time, which already counts as decayed.
    core.core.Clock().Advance(60);
    const json listed = core.Requests(c)["helpRequests"];
    EXPECT_FALSE(listed.contains(a.id)) << "decayed incomplete";
    EXPECT_TRUE(listed.contains(b.id)) << "complete stays claimable";
    // Gone from the list, the old request is still recognised by its time and gets its own message
    // instead of "no such request".
    EXPECT_EQ(core.Give(c, a, asked).message, "request decayed");
    EXPECT_EQ(core.Ask(b).message, "request already open") << "a complete request is still open";

    const Answer again = core.Ask(a, "Gem1");
    ASSERT_EQ(again.status, 200) << again.message;
    // The item differs from the first ask's Tool3, which shows that a new request took the old
    // one's place.
    EXPECT_EQ(again.payload["item"], "Gem1");
}

TEST_F(GiftingRulesTest, CancelAndLeavingRemoveTheRequestAndListingsKeepTheOrderOfAsking) {
    // The asking order c, a, b differs from the joining order a, b, c, and the one-second steps
    // give each request its own time.
    ASSERT_EQ(core.Ask(c).status, 200);
    core.core.Clock().Advance(1);
    ASSERT_EQ(core.Ask(a).status, 200);
    core.core.Clock().Advance(1);
    ASSERT_EQ(core.Ask(b).status, 200);
    std::vector<std::string> order;
    // Held in a variable because items() refers to the object it walks; on a temporary it would
    // dangle during the loop.
    const json all = core.Requests(a);
    for (const auto& [id, request] : all["helpRequests"].items()) {
        order.push_back(id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{c.id, a.id, b.id}));

    const Answer cancel = core.Rpc(a, "team-gifting-cancel-help");
    EXPECT_EQ(cancel.status, 200);
    // An empty object, not a null payload, is the answer, and cancelling again with nothing open
    // gives the same.
    EXPECT_EQ(cancel.payload, json::object());
    EXPECT_EQ(core.Rpc(a, "team-gifting-cancel-help").payload, json::object()) << "nothing left to cancel";
    core.Leave(c, team);
    const json listed = core.Requests(b)["helpRequests"];
    // Three requests less a's cancelled one and that of c, who left the team, leave b's.
    EXPECT_EQ(listed.size(), 1u) << listed;
    EXPECT_TRUE(listed.contains(b.id));
    ASSERT_EQ(core.Ask(a).status, 200) << "a cancelled request is no longer open";
}

}  // namespace
}  // namespace Quillmoor::Server
