/*
 * Checks how requests are read from the wire: both spellings of member names, number ranges, query
 * parameters and the nesting depth of JSON text. Most tests send requests to a CoreHarness server
 * and then read back what was stored, so that they judge the effect as well as the status. The
 * spelling test runs each scenario twice on separate servers and compares the results. The last
 * test calls JsonInput directly.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "CoreHarness.h"
#include "server/JsonInput.h"
#include "server/WireMessages.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;
using Testing::CoreHarness;

// What one request does, given the spelling of its member names; answers what it left behind.
using Scenario = std::function<json(CoreHarness&, const std::string& token, bool camel)>;

// Returns std::string and not a pointer, so that a result can be joined to a query string with +
// as well as serve as a member name.
std::string Spelled(const char* snake, const char* camel, bool useCamel) {
    return useCamel ? camel : snake;
}

TEST(GameServerWire, CamelCaseAndSnakeCaseRequestsGiveTheSameResult) {
    // Always reads with the snake_case spelling, so a difference between two runs comes from the
    // request under test and not from the reading. No owner is given, which means the caller's own
    // objects.
    const auto readBack = [](CoreHarness& server, const std::string& token, const std::string& key) {
        const auto answer = CoreHarness::Json(server.SendAs(
            token, "POST", "/v2/storage", {{"object_ids", {{{"collection", "c"}, {"key", key}}}}}));
        json kept = json::array();
        for (const auto& object : answer["objects"]) {
            // Keeps four chosen values in a fixed order; whatever else the server adds to an
            // object can't make two runs differ.
            kept.push_back(
                {object["key"], object["value"], object["permission_read"], object["permission_write"]});
        }
        return kept;
    };
    const struct {
        const char* what;
        Scenario run;
    } cases[] = {
        {"write",
         [&](CoreHarness& server, const std::string& token, bool camel) {
             server.SendAs(token, "PUT", "/v2/storage",
                           {{"objects",
                             {{{"collection", "c"},
                               {"key", "k"},
                               {"value", R"({"n":1})"},
                               {Spelled("permission_read", "permissionRead", camel), 2},
                               {Spelled("permission_write", "permissionWrite", camel), 0}}}}});
             return readBack(server, token, "k");
         }},
        {"read of another player's object",
         [&](CoreHarness& server, const std::string& token, bool camel) {
             const json other = server.LoginDevice(camel ? "device-other-c" : "device-other-s");
             const std::string otherId =
                 CoreHarness::Json(server.SendAs(other["token"], "GET", "/v2/account"))["user"]["id"];
             // This preparation keeps one spelling in both runs. Read permission 2 is what lets
             // the first player see an object that belongs to someone else.
             server.SendAs(
                 other["token"], "PUT", "/v2/storage",
                 {{"objects",
                   {{{"collection", "c"}, {"key", "pub"}, {"value", "{}"}, {"permission_read", 2}}}}});
             const auto answer =
                 CoreHarness::Json(server.SendAs(token, "POST", "/v2/storage",
                                                 {{Spelled("object_ids", "objectIds", camel),
                                                   {{{"collection", "c"},
                                                     {"key", "pub"},
                                                     {Spelled("user_id", "userId", camel), otherId}}}}}));
             // The count depends on the owner's id being understood: if it were ignored, the
             // lookup would fall back to the caller's own objects, and the caller has no "pub".
             return json(answer["objects"].size());
         }},
        {"delete",
         [&](CoreHarness& server, const std::string& token, bool camel) {
             server.SendAs(token, "PUT", "/v2/storage",
                           {{"objects", {{{"collection", "c"}, {"key", "gone"}, {"value", "{}"}}}}});
             const json before = readBack(server, token, "gone");
             server.SendAs(
                 token, "PUT", "/v2/storage/delete",
                 {{Spelled("object_ids", "objectIds", camel), {{{"collection", "c"}, {"key", "gone"}}}}});
             // Both states are in the result, so the comparison covers that the object existed
             // before the delete as well as what remained after it.
             return json{before, readBack(server, token, "gone")};
         }},
        {"account update",
         [&](CoreHarness& server, const std::string& token, bool camel) {
             server.SendAs(token, "PUT", "/v2/account",
                           {{Spelled("display_name", "displayName", camel), "Willow"},
                            {Spelled("avatar_url", "avatarUrl", camel), "avatar_2"},
                            {Spelled("lang_tag", "langTag", camel), "fr"}});
             const json user = CoreHarness::Json(server.SendAs(token, "GET", "/v2/account"))["user"];
             // All three members are read back, so a single one whose camelCase name was not
             // understood makes the runs differ.
             return json{user["display_name"], user["avatar_url"], user["lang_tag"]};
         }},
        {"listing by owner",
         [&](CoreHarness& server, const std::string& token, bool camel) {
             const std::string id =
                 CoreHarness::Json(server.SendAs(token, "GET", "/v2/account"))["user"]["id"];
             server.SendAs(token, "PUT", "/v2/storage",
                           {{"objects", {{{"collection", "list"}, {"key", "mine"}, {"value", "{}"}}}}});
             const auto answer = CoreHarness::Json(server.SendAs(
                 token, "GET", "/v2/storage/list?" + Spelled("user_id", "userId", camel) + "=" + id));
             // The spelling rule is checked here for a query parameter, where the other scenarios
             // check members of a JSON body.
             return json(answer["objects"].size());
         }},
    };
    for (const auto& c : cases) {
        json results[2];
        for (const bool camel : {false, true}) {
            // A new server for each spelling: objects or account values left by the first run
            // could otherwise hide that the second did nothing.
            CoreHarness server;
            const std::string token = server.LoginDevice("device-spelling-1")["token"];
            // The bool serves as the index: false gives 0 for snake_case and true gives 1 for
            // camelCase.
            results[camel] = c.run(server, token, camel);
        }
        EXPECT_EQ(results[0], results[1]) << c.what;
        // Two runs that both read back nothing would be equal, so an empty list is refused
        // separately.
        EXPECT_NE(results[0], json(json::array())) << c.what << " did nothing";
    }
}

// Writes the object "c"/"k" with the value {} and the members given.
ResponseMessage PutObject(CoreHarness& server, const std::string& token, const json& members) {
    json object = {{"collection", "c"}, {"key", "k"}, {"value", "{}"}};
    // Members given by the caller are added to the object and would replace one of the same name.
    // Two spellings are two different names here, so both are sent.
    object.update(members);
    return server.SendAs(token, "PUT", "/v2/storage", {{"objects", {object}}});
}

TEST(GameServerWire, AMemberGivenInBothSpellingsIsRefused) {
    CoreHarness server;
    const std::string token = server.LoginDevice("device-0000001")["token"];
    // Each value would be accepted alone, so the refusal comes from the doubled member. The server
    // doesn't choose one of the two.
    const auto answer = PutObject(server, token, {{"permission_read", 1}, {"permissionRead", 2}});
    EXPECT_EQ(answer.Status, 400) << answer.Body;
    EXPECT_NE(answer.Body.find("given twice"), std::string::npos) << answer.Body;
}

// Numbers are checked against their range as given: nothing is cut down to fit.
TEST(GameServerWire, WholeNumbersOutsideTheirRangeAreRefused) {
    // Some numbers are picked because a narrowing cast would make them look valid: 4294967298 is
    // 2^32 + 2 and would become 2 in 32 bits. 18446744073709551615 is 2^64 - 1 and would become -1
    // as a signed number. A whole number given as text is accepted, so "2" passes while "two" and
    // the empty text do not.
    const struct {
        json members;
        int status;
    } cases[] = {
        {{{"permission_read", 4294967298}}, 400},
        {{{"permission_read", json::parse("18446744073709551615")}}, 400},
        {{{"permission_read", -1}}, 400},
        {{{"permission_read", 3}}, 400},
        {{{"permission_read", "4294967298"}}, 400},
        {{{"permission_read", 1.5}}, 400},
        {{{"permission_read", true}}, 400},
        {{{"permission_read", "two"}}, 400},
        {{{"permission_read", ""}}, 400},
        {{{"permission_write", 2}}, 400},
        {{{"permission_write", -1}}, 400},
        {{{"permission_read", "2"}}, 200},
        {{{"permission_read", 1}, {"permission_write", 0}}, 200},
    };
    for (const auto& c : cases) {
        // Each case gets its own server, because they all write the same object and one left by an
        // earlier case would spoil the count below.
        CoreHarness server;
        const std::string token = server.LoginDevice("device-0000001")["token"];
        const auto answer = PutObject(server, token, c.members);
        EXPECT_EQ(answer.Status, c.status) << c.members.dump() << " " << answer.Body;
        const auto stored = CoreHarness::Json(server.SendAs(
            token, "POST", "/v2/storage", {{"object_ids", {{{"collection", "c"}, {"key", "k"}}}}}));
        // A refused write must leave no object at all, not one with a default permission in place
        // of the bad one.
        EXPECT_EQ(stored["objects"].size(), c.status == 200 ? 1u : 0u) << c.members.dump();
    }
    CoreHarness server;
    const std::string token = server.LoginDevice("device-0000001")["token"];
    // The accepted limits run from 1 to 100, with the nearest values outside refused. Again
    // 4294967298 would become a valid 2 if it were cut to 32 bits.
    for (const auto& [limit, status] :
         {std::pair{"0", 400}, std::pair{"101", 400}, std::pair{"4294967298", 400}, std::pair{"x", 400},
          std::pair{"1", 200}, std::pair{"100", 200}}) {
        EXPECT_EQ(server.SendAs(token, "GET", std::string("/v2/storage/c?limit=") + limit).Status, status)
            << limit;
    }
}

TEST(GameServerWire, QueryFlagsAndRepeatedParametersAreRead) {
    CoreHarness server;
    const std::string auth = CoreHarness::BasicAuth(CoreHarness::Key);
    const std::string body = json{{"id", "device-0000001"}}.dump();
    // This has to run while the device is still unknown: with create=false the login then finds no
    // account and answers 404. After the login with create=true below, the same request would meet
    // an existing account.
    EXPECT_EQ(server.Send("POST", "/v2/account/authenticate/device?create=false", body, auth).Status, 404);
    // A flag that is neither true nor false is an error and is not taken as either of them.
    EXPECT_EQ(server.Send("POST", "/v2/account/authenticate/device?create=maybe", body, auth).Status, 400);
    const std::string token = CoreHarness::Json(server.Send(
        "POST", "/v2/account/authenticate/device?create=true&username=Rowan", body, auth))["token"];
    const std::string id = CoreHarness::Json(server.SendAs(token, "GET", "/v2/account"))["user"]["id"];
    // Each query must give exactly one user. Naming the same player by id and by username doesn't
    // list them twice, and in the last query the unknown id x is passed over while the repeated
    // ids parameter is still read.
    for (const std::string& query :
         {"ids=" + id, std::string("usernames=Rowan"), "ids=" + id + "&usernames=Rowan", "ids=x&ids=" + id}) {
        const auto users = CoreHarness::Json(server.SendAs(token, "GET", "/v2/user?" + query))["users"];
        ASSERT_EQ(users.size(), 1u) << query;
        EXPECT_EQ(users[0]["id"], id) << query;
    }
}

TEST(JsonInput, DepthIsMeasuredOnTheTextOutsideStrings) {
    // Builds balanced brackets, so nested(2) is [[]], with the optional text placed at the
    // innermost level.
    const auto nested = [](size_t depth, const std::string& inside = "") {
        return std::string(depth, '[') + inside + std::string(depth, ']');
    };
    // An object counts as a level like an array, so {"a": ...} around MaxDepth - 1 arrays just
    // fits. Brackets within a string don't count, and an escaped quote doesn't end the string.
    // After an escaped backslash the quote does end it, so the array that follows counts as level
    // MaxDepth + 1. Closing brackets in front must not push the count below zero, where an
    // unsigned number would wrap to a huge depth.
    const struct {
        std::string text;
        bool tooDeep;
    } cases[] = {
        {nested(JsonInput::MaxDepth), false},
        {nested(JsonInput::MaxDepth + 1), true},
        {nested(100000), true},
        {"{\"a\":" + nested(JsonInput::MaxDepth - 1) + "}", false},
        {"{\"a\":" + nested(JsonInput::MaxDepth) + "}", true},
        {"[\"" + std::string(500, '[') + "\"]", false},
        {"[\"\\\"" + std::string(500, '{') + "\"]", false},
        {nested(JsonInput::MaxDepth, "\"\\\\\"," + nested(1)), true},
        {std::string(1000, ']') + nested(JsonInput::MaxDepth), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonInput::NestsTooDeep(c.text), c.tooDeep) << c.text.substr(0, 80);
    }
    // Parse applies the same limit: this text is well formed and fails for its depth alone, while
    // the next one is shallow and fails for its syntax.
    EXPECT_FALSE(JsonInput::Parse(nested(JsonInput::MaxDepth + 1), "It"));
    EXPECT_FALSE(JsonInput::Parse("{", "It"));
    EXPECT_TRUE(JsonInput::Parse(nested(JsonInput::MaxDepth), "It"));
}

}  // namespace
}  // namespace Quillmoor::Server
