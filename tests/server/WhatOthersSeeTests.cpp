// What one player sends that other players are shown: the display name, the public profile, and the gifts a
// second session of the same player might try to take again.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "CoreHarness.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;
using Testing::CoreHarness;

// Reads the name back through the account request, so the tests see what was stored and not just
// the status of the update.
std::string DisplayName(CoreHarness& server, const std::string& token) {
    return CoreHarness::Json(server.SendAs(token, "GET", "/v2/account"))["user"].value("display_name", "");
}

TEST(DisplayName, FollowsTheTextRulesOfATownName) {
    CoreHarness server;
    const std::string token = server.LoginDevice("device-0000001")["token"];
    ASSERT_EQ(server.SendAs(token, "PUT", "/v2/account", {{"display_name", "Willow"}}).Status, 200);

    // Several entries have an acceptable length and fail for another reason: control characters,
    // line breaks, the U+202E mark that reverses the text after it, and characters of no width.
    // Five spaces are long enough as sent but leave nothing once trimmed. The last entry has 21
    // characters, one more than the longest accepted name below.
    const char* refused[] = {
        "Town\u0001ab",
        "Green\nhill",
        "Town\u202Egnirts",
        "Zero\u200Bwidth",
        "Line\u2028break",
        "     ",
        "",
        "abc",
        "Bell\u0085ring",
        "Quiet\uFEFFtown",
        "abcdefghijklmnopqrstu",
    };
    for (const char* name : refused) {
        const auto answer = server.SendAs(token, "PUT", "/v2/account", {{"display_name", name}});
        EXPECT_EQ(answer.Status, 400) << json(name).dump() << " " << answer.Body;
        EXPECT_EQ(CoreHarness::Json(answer).value("code", -1), 3) << answer.Body;
        // The earlier name must survive each refusal, which is why a valid one was stored before
        // the loop.
        EXPECT_EQ(DisplayName(server, token), "Willow") << json(name).dump();
    }
    // Nothing else in a refused update lands either.
    server.SendAs(token, "PUT", "/v2/account", {{"display_name", "Bad\u0001"}, {"avatar_url", "avatar_9"}});
    // The avatar was sent beside a bad name, so an empty value here shows that the update is
    // applied as a whole or not at all.
    EXPECT_EQ(CoreHarness::Json(server.SendAs(token, "GET", "/v2/account"))["user"].value("avatar_url", ""),
              "");

    // What is stored may differ from what was sent: outer white space is trimmed, including the
    // ideographic space U+3000. A space inside the name stays, although a town name may not hold
    // one.
    const struct {
        const char* sent;
        const char* stored;
    } accepted[] = {
        {"Green hill", "Green hill"},
        {"  Maple-Hill\u3000", "Maple-Hill"},
        {"\u00C9tang-Vert", "\u00C9tang-Vert"},
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
    };
    for (const auto& c : accepted) {
        EXPECT_EQ(server.SendAs(token, "PUT", "/v2/account", {{"display_name", c.sent}}).Status, 200)
            << c.sent;
        EXPECT_EQ(DisplayName(server, token), c.stored);
    }
}

// Writes the cloud save with this public profile; the write's status.
int SaveWithProfile(CoreHarness& server, const std::string& token, const json& profile) {
    // The save travels as JSON text inside the JSON request, hence the dump() below. The server
    // has to parse that text to find publicProfile.
    const json save = {{"playerProfileSave", {{"TownName", "Oakridge"}, {"publicProfile", profile}}}};
    return server
        .SendAs(token, "PUT", "/v2/storage",
                {{"objects", {{{"collection", "gamestate"}, {"key", "mainstate"}, {"value", save.dump()}}}}})
        .Status;
}

// The record another player is shown; null when none is published.
json Published(CoreHarness& server, const std::string& viewer, const std::string& userId) {
    // Asks as the viewer, with the viewer's own token, so the answer is what another player gets
    // and not the owner's view.
    const auto users = CoreHarness::Json(server.SendAs(viewer, "GET", "/v2/user?ids=" + userId))["users"];
    // The two failure texts returned here differ from null and from the records the tests expect,
    // so a failed lookup can't pass for "nothing published".
    if (users.size() != 1) {
        return "no such user";
    }
    // The metadata is again JSON held as text. With exceptions turned off, bad text gives a
    // discarded value, which is not an object and so ends up as "metadata unreadable".
    const json metadata = json::parse(users[0].value("metadata", "{}"), nullptr, false);
    return metadata.is_object() ? metadata.value("publicProfile", json()) : json("metadata unreadable");
}

// Counts over the whole log since the server started. A test that saves more than once has to
// compare with an earlier count.
size_t Warnings(const CoreHarness& server) {
    return size_t(
        std::count_if(server.LogLines().begin(), server.LogLines().end(), [](const std::string& line) {
            return line.find("warning: the public profile") != std::string::npos;
        }));
}

// GoogleTest builds a new fixture for each test, so every test starts with its own server and log.
// The members are initialized in the order they are declared: the server must come before the
// logins, and the player's token before the id that is read with it.
class PublicProfile : public ::testing::Test {
protected:
    CoreHarness server;
    std::string player = server.LoginDevice("device-player-1")["token"];
    std::string viewer = server.LoginDevice("device-viewer-1")["token"];
    std::string playerId = CoreHarness::Json(server.SendAs(player, "GET", "/v2/account"))["user"]["id"];
};

TEST_F(PublicProfile, ARecordThatDoesNotFitIsNotPublishedAndTheSaveIsStillKept) {
    // Each entry breaks the record in one way: forbidden characters or words, excess length, a
    // wrong type, or a number out of range. For example, int64_t(1) << 40 is 1099511627776, too
    // large for 32 bits, and an avatar name of 65 characters is too long.
    const json bad[] = {
        {{"level", 3}, {"townName", "Oak\u0001ridge"}},
        {{"level", 3}, {"townName", std::string(10 * 1024, 'a')}},
        {{"level", 3}, {"townName", "Robert'); DROP TABLE users;--"}},
        {{"level", "three"}},
        {{"level", int64_t(1) << 40}},
        {{"level", 0}},
        {{"level", 2.5}},
        {{"townName", 12345}},
        {{"townName", "Darnville"}},
        {{"avatarName", std::string(65, 'a')}},
        {{"avatarName", "Avatar\u202E1"}},
        {{"vipExpiryTime", -1}},
        {{"vipExpiryTime", "next tuesday"}},
        "a text, not a record",
    };
    // Nothing published yet: a bad first record leaves none.
    ASSERT_EQ(SaveWithProfile(server, player, bad[0]), 200);
    // A null here means that the metadata has no publicProfile member, as opposed to an empty
    // record, which would compare as {}.
    EXPECT_EQ(Published(server, viewer, playerId), json());
    EXPECT_EQ(Warnings(server), 1u);

    // Once a good record is published, the loop can show that a bad one neither replaces nor
    // removes it.
    const json good = {{"level", 12}, {"townName", "Oakridge"}, {"avatarName", "Avatar4"}};
    ASSERT_EQ(SaveWithProfile(server, player, good), 200);
    size_t warnings = Warnings(server);
    for (const auto& profile : bad) {
        EXPECT_EQ(SaveWithProfile(server, player, profile), 200) << profile.dump().substr(0, 80);
        EXPECT_EQ(Published(server, viewer, playerId), good) << profile.dump().substr(0, 80);
        // The count is raised before the comparison, so each bad save must add exactly one
        // warning: if the count was 1 before the loop, it must be 2 after the first round and 3
        // after the second.
        EXPECT_EQ(Warnings(server), ++warnings) << profile.dump().substr(0, 80);
        // The save itself is what was sent.
        const auto stored = CoreHarness::Json(
            server.SendAs(player, "POST", "/v2/storage",
                          {{"object_ids", {{{"collection", "gamestate"}, {"key", "mainstate"}}}}}));
        // The stored value is text and has to be parsed before comparing. The owner's save keeps
        // the refused profile unchanged, even where it is a plain string instead of an object.
        EXPECT_EQ(
            json::parse(std::string(stored["objects"][0]["value"]))["playerProfileSave"]["publicProfile"],
            profile);
    }
    // The warning names the player, not what they sent.
    const auto warning = std::find_if(
        server.LogLines().rbegin(), server.LogLines().rend(),
        [](const auto& line) { return line.find("warning: the public profile") != std::string::npos; });
    // Stops the test if no warning was found, because the lines below dereference the iterator.
    // The search runs from the newest line backwards.
    ASSERT_NE(warning, server.LogLines().rend());
    EXPECT_NE(warning->find(playerId), std::string::npos) << *warning;
    EXPECT_EQ(warning->find("Robert"), std::string::npos) << *warning;
}

TEST_F(PublicProfile, KnownMembersArePublishedAndOthersDropped) {
    // Mixes known members at large but accepted values with two unknown ones. A null avatarName
    // counts as fitting and is published as null, not left out.
    const json sent = {{"level", 100000},       {"townName", "Town_0123456789abcde"},
                       {"avatarName", nullptr}, {"vipExpiryTime", 637580952000000000},
                       {"secretCoins", 999999}, {"nested", {{"deep", {1, 2, 3}}}}};
    ASSERT_EQ(SaveWithProfile(server, player, sent), 200);
    // The parentheses around the expected value keep the commas inside its braces from being read
    // as separate macro arguments.
    EXPECT_EQ(Published(server, viewer, playerId), (json{{"level", 100000},
                                                         {"townName", "Town_0123456789abcde"},
                                                         {"avatarName", nullptr},
                                                         {"vipExpiryTime", 637580952000000000}}));
    // Dropping unknown members is silent; a warning is for a record that is refused.
    EXPECT_EQ(Warnings(server), 0u);

    // An empty record, as a new save holds it, and an older save's date text both fit.
    ASSERT_EQ(SaveWithProfile(server, player, json::object()), 200);
    // A new record replaces the old one and is not merged into it: the level of 100000 published
    // above must be gone.
    EXPECT_EQ(Published(server, viewer, playerId), json::object());
    ASSERT_EQ(SaveWithProfile(server, player, {{"level", 1}, {"vipExpiryTime", "2031-05-01T12:00:00Z"}}),
              200);
    EXPECT_EQ(Published(server, viewer, playerId),
              (json{{"level", 1}, {"vipExpiryTime", "2031-05-01T12:00:00Z"}}));
    EXPECT_EQ(Warnings(server), 0u);
}

// The payload of an RPC answer is JSON text within JSON. Without a payload the default "{}" has no
// items and gives null, which differs from the empty array of a call that succeeded and had no
// gifts.
json GiftsOf(const ResponseMessage& answer) {
    return json::parse(std::string(CoreHarness::Json(answer).value("payload", "{}")))["items"];
}

TEST(Gifts, TwoSessionsThatBothListedAGiftTakeItOnce) {
    CoreHarness server;
    Testing::ScratchFolder folder;
    std::ofstream(folder.Path() / "seed.json")
        << R"({"devices":{"device-gifted-1":{"gifts":[{"id":"coins","amount":50,"type":"resource"}]}}})";
    // The seed names the device and is imported before its first login, so the gift is waiting
    // when the account is first used.
    ASSERT_TRUE(server.Core().ImportSeed(folder.Path() / "seed.json"));
    const std::string first = server.LoginDevice("device-gifted-1")["token"];
    const std::string second = server.LoginDevice("device-gifted-1")["token"];
    const json coins = json::parse(R"([{"id":"coins","amount":50,"type":"resource"}])");
    EXPECT_EQ(GiftsOf(server.Rpc(first, "get-gift")), coins);
    // Listing leaves the gift in place, so both sessions now know of it and either could try to
    // take it.
    EXPECT_EQ(GiftsOf(server.Rpc(second, "get-gift")), coins);

    EXPECT_EQ(GiftsOf(server.Rpc(second, "consume-gift")), coins);
    // The first session did list the gift, but the second has already taken it. The answer is an
    // empty list and not a second 50 coins.
    EXPECT_EQ(GiftsOf(server.Rpc(first, "consume-gift")), json::array());
    EXPECT_EQ(GiftsOf(server.Rpc(first, "get-gift")), json::array());

    // A session that never listed takes nothing; a renewed access token is still the session that listed.
    std::ofstream(folder.Path() / "more.json")
        << R"({"devices":{"device-gifted-1":{"gifts":[{"id":"gems","amount":3,"type":"resource"}]}}})";
    const std::string third = server.LoginDevice("device-gifted-1")["token"];
    ASSERT_TRUE(server.Core().ImportSeed(folder.Path() / "more.json"));
    EXPECT_EQ(GiftsOf(server.Rpc(third, "consume-gift")), json::array());
    // The gift is still there after the refused attempt, and this call is what entitles the
    // session to take it.
    ASSERT_EQ(GiftsOf(server.Rpc(third, "get-gift")).size(), 1u);
    const std::string renewed = json::parse(
        std::string(CoreHarness::Json(server.Rpc(third, "renew-access-token"))["payload"]))["accessToken"];
    // The token text has changed since the listing, so the listing must be remembered for the
    // session and not for one access token.
    EXPECT_EQ(GiftsOf(server.Rpc(renewed, "consume-gift")),
              json::parse(R"([{"id":"gems","amount":3,"type":"resource"}])"));
}

}  // namespace
}  // namespace Quillmoor::Server
