/*
 * Exercises the core through whole requests, from login and sessions to storage, remote calls,
 * configuration, seeds and operator commands, and then the database file and the settings on their
 * own. Most tests build a harness, log a device in and pass its token to later calls, so what they
 * check is what a client would see. Where an operator acts, the test calls the core directly and
 * reads the effect back through a player's request. Reopening the harness stands for a restart, as
 * the data folder stays.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "CoreHarness.h"
#include "Support/ServerFixture.h"
#include "server/GameConfigStore.h"
#include "server/GameServerDatabase.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;
using Testing::CoreHarness;

// Checks a refusal twice, by HTTP status and by the code in the JSON body, where a missing code
// reads as -1 and so matches none. The pairs expected here are 400 with 3, 401 with 16, 404 with
// 5, 409 with 6 and 500 with 13.
void ExpectError(const ResponseMessage& response, int status, int code) {
    EXPECT_EQ(response.Status, status) << response.Body;
    EXPECT_EQ(CoreHarness::Json(response).value("code", -1), code) << response.Body;
}

TEST(GameServerCore, AuthenticationNeedsTheServerKey) {
    CoreHarness server;
    // This body is valid in all five tries, so the Authorization header alone decides the result.
    const std::string body = json{{"id", "device-0000001"}}.dump();
    const std::string target = "/v2/account/authenticate/device";
    ExpectError(server.Send("POST", target, body), 401, 16);
    ExpectError(server.Send("POST", target, body, CoreHarness::BasicAuth("WrongKey1234")), 401, 16);
    ExpectError(server.Send("POST", target, body, "Basic not-base64!"), 401, 16);
    // The right key under the wrong scheme is refused just like a missing, wrong or undecodable
    // one.
    ExpectError(server.Send("POST", target, body, "Bearer " + std::string(CoreHarness::Key)), 401, 16);
    EXPECT_EQ(server.Send("POST", target, body, CoreHarness::BasicAuth(CoreHarness::Key)).Status, 200);
}

TEST(GameServerCore, IdLengthsAreChecked) {
    CoreHarness server;
    const auto auth = CoreHarness::BasicAuth(CoreHarness::Key);
    // Each bound is tried on both sides: a device id of 10 characters passes and one of 9 does
    // not, a custom id of 6 passes and one of 5 does not. At 129 both kinds are refused.
    const struct {
        const char* path;
        std::string id;
        int status;
    } cases[] = {
        {"device", std::string(9, 'd'), 400},   {"device", std::string(10, 'd'), 200},
        {"device", std::string(128, 'e'), 200}, {"device", std::string(129, 'e'), 400},
        {"custom", std::string(5, 'c'), 400},   {"custom", std::string(6, 'c'), 200},
        {"custom", std::string(129, 'c'), 400},
    };
    for (const auto& c : cases) {
        const auto response = server.Send("POST", std::string("/v2/account/authenticate/") + c.path,
                                          json{{"id", c.id}}.dump(), auth);
        EXPECT_EQ(response.Status, c.status) << c.path << " " << c.id.size() << " " << response.Body;
    }
}

TEST(GameServerCore, UnknownAccountWithoutCreateIsNotFound) {
    CoreHarness server;
    // The id has 8 characters and so meets the length rule; the 404 comes from finding no account
    // and being told not to create one.
    const auto response =
        server.Send("POST", "/v2/account/authenticate/custom?create=false", json{{"id", "custom-1"}}.dump(),
                    CoreHarness::BasicAuth(CoreHarness::Key));
    ExpectError(response, 404, 5);
}

TEST(GameServerCore, RequestedUsernameMustBeFree) {
    CoreHarness server;
    const auto auth = CoreHarness::BasicAuth(CoreHarness::Key);
    EXPECT_EQ(server
                  .Send("POST", "/v2/account/authenticate/device?username=Alice",
                        json{{"id", "device-0000001"}}.dump(), auth)
                  .Status,
              200);
    // A different device asks for the name, so this is a second claim to it and not a repeated
    // login of the first account.
    ExpectError(server.Send("POST", "/v2/account/authenticate/device?username=Alice",
                            json{{"id", "device-0000002"}}.dump(), auth),
                409, 6);
}

TEST(GameServerCore, CallsNeedAValidSession) {
    CoreHarness server;
    ExpectError(server.Send("GET", "/v2/account"), 401, 16);
    ExpectError(server.Send("GET", "/v2/account", "", "Bearer garbage"), 401, 16);
    // The server key opens the login calls but does not stand in for a user's session.
    ExpectError(server.Send("GET", "/v2/account", "", CoreHarness::BasicAuth(CoreHarness::Key)), 401, 16);
    // Sent without a session and still answered 404 rather than 401: an unknown path is recognised
    // before the session is asked for.
    ExpectError(server.Send("GET", "/v2/nothing-here"), 404, 5);
}

TEST(GameServerCore, SessionsSurviveARestart) {
    CoreHarness server;
    const auto session = server.LoginDevice("device-0000001");
    // The new core has the same key, clock and data folder, so a token given out by the old one
    // has to hold.
    server.Reopen();
    EXPECT_EQ(server.SendAs(session["token"], "GET", "/v2/account").Status, 200);
}

TEST(GameServerCore, RefreshGivesAFreshSessionOfTheSameUser) {
    CoreHarness server;
    const auto session = server.LoginDevice("device-0000001");
    // Two hours take the access token past its lifetime but leave the refresh token valid. The
    // refusal is checked first, since otherwise the refresh would prove little.
    server.Clock().Advance(7200);
    ExpectError(server.SendAs(session["token"], "GET", "/v2/account"), 401, 16);

    // The refresh is authorised with the server key, as the expired access token could no longer
    // be used; the refresh token goes in the body.
    const auto refreshed =
        server.Send("POST", "/v2/account/session/refresh", json{{"token", session["refresh_token"]}}.dump(),
                    CoreHarness::BasicAuth(CoreHarness::Key));
    ASSERT_EQ(refreshed.Status, 200) << refreshed.Body;
    const auto account = server.SendAs(CoreHarness::Json(refreshed)["token"], "GET", "/v2/account");
    ASSERT_EQ(account.Status, 200);

    // An access token cannot stand in for a refresh token.
    ExpectError(server.Send("POST", "/v2/account/session/refresh", json{{"token", session["token"]}}.dump(),
                            CoreHarness::BasicAuth(CoreHarness::Key)),
                401, 16);
}

TEST(GameServerCore, RpcPayloadMustBeAJsonString) {
    CoreHarness server;
    const std::string token = server.LoginDevice("device-0000001")["token"];
    // Goes through Send because Rpc would wrap the object into a string and so make it valid.
    ExpectError(server.Send("POST", "/v2/rpc/get-server-state", R"({"a":1})", "Bearer " + token), 400, 3);
    ExpectError(server.Rpc(token, "no-such-rpc"), 404, 5);
    // Here the outer form is right, a JSON string, and it is the call's own reading of the text
    // inside that fails.
    ExpectError(server.Rpc(token, "get-game-configuration-v2", "not json"), 400, 3);
    // A wholly empty body is accepted, unlike one of the wrong type.
    const auto answer = server.Send("POST", "/v2/rpc/get-server-state", "", "Bearer " + token);
    EXPECT_EQ(answer.Status, 200);
}

TEST(GameServerCore, PublicObjectsAreReadableByOthersOwnerOnlyOnesAreNot) {
    CoreHarness server;
    const auto owner = server.LoginDevice("device-owner-1");
    const std::string other = server.LoginDevice("device-other-1")["token"];
    // The second object names no read permission, so it shows the default: readable by its owner
    // alone.
    const auto write =
        server.SendAs(owner["token"], "PUT", "/v2/storage",
                      {{"objects",
                        {{{"collection", "c"}, {"key", "public"}, {"value", "{}"}, {"permissionRead", 2}},
                         {{"collection", "c"}, {"key", "private"}, {"value", "{}"}}}}});
    ASSERT_EQ(write.Status, 200) << write.Body;

    // To read another player's objects the request has to name the owner, so the id is fetched
    // first.
    const std::string ownerId =
        CoreHarness::Json(server.SendAs(owner["token"], "GET", "/v2/account"))["user"].value("id", "");
    ASSERT_FALSE(ownerId.empty());
    const auto read = server.SendAs(other, "POST", "/v2/storage",
                                    {{"objectIds",
                                      {{{"collection", "c"}, {"key", "public"}, {"userId", ownerId}},
                                       {{"collection", "c"}, {"key", "private"}, {"userId", ownerId}}}}});
    const auto objects = CoreHarness::Json(read)["objects"];
    // An object the caller may not read is left out of the answer, without an error for the
    // request as a whole.
    ASSERT_EQ(objects.size(), 1u) << read.Body;
    EXPECT_EQ(objects[0]["key"], "public");
}

TEST(GameServerCore, ObjectsClosedToClientWritesStayAsTheyAre) {
    CoreHarness server;
    const std::string token = server.LoginDevice("device-0000001")["token"];
    // The write that closes the object is itself accepted, since it creates it. From then on a
    // client can neither overwrite nor delete it, not even its owner.
    ASSERT_EQ(server
                  .SendAs(token, "PUT", "/v2/storage",
                          {{"objects",
                            {{{"collection", "c"}, {"key", "k"}, {"value", "{}"}, {"permissionWrite", 0}}}}})
                  .Status,
              200);
    ExpectError(server.SendAs(token, "PUT", "/v2/storage",
                              {{"objects", {{{"collection", "c"}, {"key", "k"}, {"value", R"({"x":1})"}}}}}),
                400, 3);
    ExpectError(server.SendAs(token, "PUT", "/v2/storage/delete",
                              {{"objectIds", {{{"collection", "c"}, {"key", "k"}}}}}),
                400, 3);
}

TEST(GameServerCore, StaleVersionBlocksADelete) {
    CoreHarness server;
    const std::string token = server.LoginDevice("device-0000001")["token"];
    server.SendAs(token, "PUT", "/v2/storage",
                  {{"objects", {{{"collection", "c"}, {"key", "k"}, {"value", "{}"}}}}});
    // A version makes the delete conditional. "0123" is not the version stored, so this one is
    // refused, while the same delete without a version goes through.
    const json staleDelete = {{"objectIds", {{{"collection", "c"}, {"key", "k"}, {"version", "0123"}}}}};
    ExpectError(server.SendAs(token, "PUT", "/v2/storage/delete", staleDelete), 400, 3);
    EXPECT_EQ(server
                  .SendAs(token, "PUT", "/v2/storage/delete",
                          {{"objectIds", {{{"collection", "c"}, {"key", "k"}}}}})
                  .Status,
              200);
    const auto read =
        server.SendAs(token, "POST", "/v2/storage", {{"objectIds", {{{"collection", "c"}, {"key", "k"}}}}});
    // Reading an object that is gone gives an empty list, not an error.
    EXPECT_TRUE(CoreHarness::Json(read)["objects"].empty());
}

TEST(GameServerCore, TownNameBecomesTheDisplayName) {
    CoreHarness server;
    const std::string token = server.LoginDevice("device-0000001")["token"];
    ASSERT_EQ(server.Rpc(token, "set-town-name", R"({"townName":"Maple-Hill"})").Status, 200);
    const auto account = CoreHarness::Json(server.SendAs(token, "GET", "/v2/account"));
    EXPECT_EQ(account["user"]["display_name"], "Maple-Hill");

    // The harness lists "darn" as its one forbidden word, so the match ignores case and also finds
    // the word inside a longer name.
    const auto refused = server.Rpc(token, "set-town-name", R"({"townName":"DarnTown"})");
    ExpectError(refused, 400, 3);
    EXPECT_EQ(CoreHarness::Json(refused)["message"], "invalid town name:profanities");
    // The refused name must not have replaced the earlier one.
    EXPECT_EQ(CoreHarness::Json(server.SendAs(token, "GET", "/v2/account"))["user"]["display_name"],
              "Maple-Hill");
}

TEST(GameServerCore, OlderConfigurationStaysAvailableByHash) {
    const std::string first = R"({"GlobalData":[{"v":1}]})";
    CoreHarness server(first);
    const std::string token = server.LoginDevice("device-0000001")["token"];
    // The hash is taken over the document's text as written, so a test can work it out without
    // asking the server.
    const std::string firstHash = GameConfigStore::DocumentHash(first);
    EXPECT_EQ(server.Core().ConfigHash(), firstHash);

    std::ofstream(server.ContentDir() / "game-config.json", std::ios::binary)
        << R"({"GlobalData":[{"v":2}]})";
    // The changed file takes effect when the core opens again.
    server.Reopen();
    const auto answer = [&](const std::string& payload) {
        const auto response = server.Rpc(token, "get-game-configuration-v2", payload);
        EXPECT_EQ(response.Status, 200) << response.Body;
        return json::parse(std::string(CoreHarness::Json(response)["payload"]));
    };
    // A null hash asks for whatever is current. The payload is JSON inside a string, which is why
    // the lambda above parses twice.
    const auto current = answer(R"({"hash":null})");
    EXPECT_NE(current["hash"], firstHash);
    EXPECT_EQ(current["config"]["GlobalData"][0]["v"], 2);
    EXPECT_FALSE(current["outOfDate"]);

    // The file on disk now holds only the second document, so the first has to come from what the
    // server kept. It is served under its own hash and marked as out of date.
    const auto old = answer(json{{"hash", firstHash}}.dump());
    EXPECT_EQ(old["hash"], firstHash);
    EXPECT_EQ(old["config"]["GlobalData"][0]["v"], 1);
    EXPECT_TRUE(old["outOfDate"]);
}

TEST(GameServerCore, BrokenConfigurationIsReportedNotFatal) {
    // The harness has to open even so: the configuration is then simply absent, login works, and
    // the call that needs the document answers 500.
    CoreHarness server("{ not json");
    EXPECT_FALSE(server.Core().ConfigHash());
    const std::string token = server.LoginDevice("device-0000001")["token"];
    ExpectError(server.Rpc(token, "get-game-configuration-v2"), 500, 13);
    bool logged = false;
    for (const auto& line : server.LogLines()) {
        // The log has to name the file, as that is how an operator learns which one could not be
        // read.
        logged = logged || line.find("game-config.json") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST(GameServerCore, SeedsWaitForTheDeviceAndApplyOnce) {
    CoreHarness server;
    Testing::ScratchFolder folder;
    const auto seed = folder.Path() / "seed.json";
    // One device in this seed has no account yet and the other logs in before the import, so both
    // ways of applying a seed are covered.
    std::ofstream(seed) << R"({"devices": {
        "device-seeded-1": {"gifts": [{"id": "coins", "amount": 5, "type": "resource"}],
                            "mainstate_legacy": {"level": 3}},
        "device-early-1": {"gifts": [{"id": "gem", "amount": 1, "type": "resource"}]}}})";
    const std::string early = server.LoginDevice("device-early-1")["token"];
    ASSERT_TRUE(server.Core().ImportSeed(seed));
    // Importing the same file again succeeds but must add nothing; the gift lists below would show
    // two entries if it did.
    ASSERT_TRUE(server.Core().ImportSeed(seed));

    const auto gifts = [&](const std::string& token) {
        return json::parse(std::string(CoreHarness::Json(server.Rpc(token, "get-gift"))["payload"]))["items"];
    };
    // The account that already existed has its gift without logging in again.
    EXPECT_EQ(gifts(early), json::parse(R"([{"id":"gem","amount":1,"type":"resource"}])"));

    const auto seeded = server.LoginDevice("device-seeded-1");
    // The login, not the import, creates the account, and the seed waiting for this device is
    // applied along with it.
    EXPECT_TRUE(seeded["created"]);
    EXPECT_EQ(gifts(seeded["token"]).size(), 1u);
    // The seeded state arrives as an ordinary storage object in the "gamestate" collection,
    // readable by its owner, with its JSON held as text in `value`.
    const auto legacy =
        server.SendAs(seeded["token"], "POST", "/v2/storage",
                      {{"objectIds", {{{"collection", "gamestate"}, {"key", "mainstate_legacy"}}}}});
    const auto objects = CoreHarness::Json(legacy)["objects"];
    ASSERT_EQ(objects.size(), 1u) << legacy.Body;
    EXPECT_EQ(json::parse(std::string(objects[0]["value"]))["level"], 3);
}

TEST(GameServerCore, AnOperatorGiftWaitsForTheDevicesAccount) {
    CoreHarness server;
    // Unlike a seed, a gift for a device without an account is refused and not kept for later:
    // after the login below, the list holds the second gift alone.
    const auto early = server.Core().AddGiftForDevice("device-gifted-1", {"Gems", 25, "resource"});
    ASSERT_FALSE(early);
    EXPECT_NE(early.Error().find("no account"), std::string::npos);

    const std::string token = server.LoginDevice("device-gifted-1")["token"];
    ASSERT_TRUE(server.Core().AddGiftForDevice("device-gifted-1", {"Energy2", 3, "item"}));
    const auto gifts =
        json::parse(std::string(CoreHarness::Json(server.Rpc(token, "get-gift"))["payload"]))["items"];
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["id"], "Energy2");
    EXPECT_EQ(gifts[0]["amount"], 3);
    EXPECT_EQ(gifts[0]["type"], "item");
}

TEST(GameServerCore, AnOperatorSetsUpAnotherPlayerOthersFindByIdOrSocialId) {
    CoreHarness server;
    const std::string viewer = server.LoginDevice("device-viewer-1")["token"];
    const std::string other = "00000000-0000-4000-8000-000000000002";
    ASSERT_TRUE(server.Core().AddOrUpdatePlayer({other, "Harbourside", 12, "100002"}));
    // Again with another town and level: the same account, updated.
    ASSERT_TRUE(server.Core().AddOrUpdatePlayer({other, "Millbrook", 3, ""}));
    for (const std::string& query : {"ids=" + other, std::string("facebook_ids=100002")}) {
        const auto users = CoreHarness::Json(server.SendAs(viewer, "GET", "/v2/user?" + query))["users"];
        ASSERT_EQ(users.size(), 1u) << query;
        EXPECT_EQ(users[0]["id"], other);
        EXPECT_EQ(users[0]["display_name"], "Millbrook");
        const json profile = json::parse(std::string(users[0]["metadata"]))["publicProfile"];
        // Comparing the whole object also shows that the public profile holds nothing besides
        // level and town name.
        EXPECT_EQ(profile, (json{{"level", 3}, {"townName", "Millbrook"}})) << query;
    }
    // The same rules as a profile a player publishes, and a social id stays with its first account.
    EXPECT_FALSE(server.Core().AddOrUpdatePlayer({other, "Bad\u0001", 3, ""}));
    EXPECT_FALSE(server.Core().AddOrUpdatePlayer({"00000000-0000-4000-8000-000000000003", "Ashford", 0, ""}));
    // Name and level are fine here, so what refuses it is the social id, already linked to the
    // first player.
    EXPECT_FALSE(
        server.Core().AddOrUpdatePlayer({"00000000-0000-4000-8000-000000000004", "Ashford", 5, "100002"}));
}

TEST(GameServerCore, BadSeedFilesChangeNothing) {
    CoreHarness server;
    Testing::ScratchFolder folder;
    const auto seed = folder.Path() / "seed.json";
    // The file is well-formed JSON but an amount is text, so the error has to name the device
    // whose entry is wrong.
    std::ofstream(seed)
        << R"({"devices": {"device-seeded-1": {"gifts": [{"id": "coins", "amount": "many"}]}}})";
    const auto imported = server.Core().ImportSeed(seed);
    ASSERT_FALSE(imported);
    EXPECT_NE(imported.Error().find("device-seeded-1"), std::string::npos);
    EXPECT_FALSE(server.Core().ImportSeed(folder.Path() / "missing.json"));
    std::string deep;
    // Nests objects 100000 deep, each opening {"a": matched by a closing brace. Code that recursed
    // once per level could run out of stack, so such a file has to be refused as an ordinary
    // error.
    for (int i = 0; i < 100000; ++i) {
        deep += R"({"a":)";
    }
    deep += "{}" + std::string(100000, '}');
    std::ofstream(seed, std::ios::trunc)
        << R"({"devices": {"device-seeded-1": {"mainstate_legacy": )" << deep << "}}}";
    EXPECT_FALSE(server.Core().ImportSeed(seed));

    // The device named in the refused files logs in and finds no gift, so no part of them was kept
    // for it.
    const std::string token = server.LoginDevice("device-seeded-1")["token"];
    EXPECT_TRUE(json::parse(std::string(CoreHarness::Json(server.Rpc(token, "get-gift"))["payload"]))["items"]
                    .empty());
}

TEST(GameServerDatabase, UnreadableFileIsMovedAsideAndTheServerStarts) {
    Testing::ScratchFolder folder;
    // SQLite files begin with a fixed header, which this run of one letter does not have.
    std::ofstream(folder.Path() / "gameserver.sqlite", std::ios::binary)
        << std::string(4096, 'x');  // not a database
    std::vector<std::string> log;
    auto db = GameServerDatabase::Open(folder.Path(), [&](std::string_view line) { log.emplace_back(line); });
    ASSERT_TRUE(db) << db.Error();
    // The insert needs the `meta` table, so it shows that the replacement is a working database
    // with its tables in place.
    db.Value()->Execute("INSERT INTO meta (key, value) VALUES ('k', 'v')");

    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // rfind with position 0 tests for a prefix, and the comparison adds 1 or 0. One match
        // means the old file was kept under a new name, not deleted.
        aside += entry.path().filename().string().rfind("gameserver.sqlite.unreadable-", 0) == 0;
    }
    EXPECT_EQ(aside, 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("moved"), std::string::npos);
}

TEST(GameServerDatabase, OnlyItsOwnerMayReadIt) {
    Testing::ScratchFolder folder;
    // The database closes at the end of this statement, but its file and permissions stay. A null
    // log callback is accepted.
    ASSERT_TRUE(GameServerDatabase::Open(folder.Path(), nullptr));
    const auto perms = std::filesystem::status(folder.Path() / "gameserver.sqlite").permissions();
    // Masks out the owner's bits: what is left for group and others has to be nothing at all.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST(GameServerDatabase, AFolderThatCannotBeMadeIsAClearError) {
    Testing::ScratchFolder folder;
    std::ofstream(folder.Path() / "file") << "x";
    // The parent in this path is a regular file, so the folder cannot be created. The failure has
    // to come back as an error value, not as an exception.
    const auto db = GameServerDatabase::Open(folder.Path() / "file" / "data", nullptr);
    ASSERT_FALSE(db);
    EXPECT_NE(db.Error().find("data folder"), std::string::npos);
}

TEST(GameServerCore, LogNamesPathsButNoSecrets) {
    CoreHarness server;
    const auto session = server.LoginDevice("device-0000001");
    const std::string token = session["token"];
    server.Rpc(token, "get-gift");
    // A refused login is part of the test, since a rejected key must stay out of the log just like
    // the valid one.
    server.Send("POST", "/v2/account/authenticate/device", json{{"id", "device-0000001"}}.dump(),
                CoreHarness::BasicAuth("WrongKey1234"));
    ASSERT_FALSE(server.LogLines().empty());
    for (const auto& line : server.LogLines()) {
        EXPECT_EQ(line.find(CoreHarness::Key), std::string::npos) << line;
        EXPECT_EQ(line.find("WrongKey1234"), std::string::npos) << line;
        // Looks for 20 characters from inside the token, so a shortened copy that includes them
        // would be found too. The token has to be at least 40 characters long, or substr throws.
        EXPECT_EQ(line.find(token.substr(40, 20)), std::string::npos) << line;
        EXPECT_EQ(line.find(std::string(session["refresh_token"]).substr(40, 20)), std::string::npos) << line;
    }
}

TEST(ServerSettings, ServerKeyComesFromTheEnvironmentOrTheContent) {
    Testing::ScratchFolder folder;
    std::ofstream(folder.Path() / "online-play.json") << R"({"Production":{"Key":"FileKey12345"}})";
    // A key set in the environment of the test run would otherwise hide the one in the file.
    unsetenv("QUILLMOOR_SERVER_KEY");
    auto fromFile = ServerSettings::FromContent(folder.Path(), folder.Path());
    ASSERT_TRUE(fromFile) << fromFile.Error();
    EXPECT_EQ(fromFile.Value().ServerKey, "FileKey12345");

    // The file still holds its own key, so this shows that the environment wins when both are
    // there.
    setenv("QUILLMOOR_SERVER_KEY", "EnvKey123456", 1);
    auto fromEnv = ServerSettings::FromContent(folder.Path(), folder.Path());
    // Cleared before any assertion can end the test: a key left behind would reach later tests in
    // the process, and would also let the last check below pass for the wrong reason.
    unsetenv("QUILLMOOR_SERVER_KEY");
    ASSERT_TRUE(fromEnv);
    EXPECT_EQ(fromEnv.Value().ServerKey, "EnvKey123456");

    // A file without a Production key is an error; the Development entry is not used in its place.
    std::ofstream(folder.Path() / "online-play.json") << R"({"Development":{"Key":"x"}})";
    EXPECT_FALSE(ServerSettings::FromContent(folder.Path(), folder.Path()));
}

TEST(ServerSettings, LimitsComeFromTheSettingsFile) {
    // Reads the settings file from the source tree, so changing a figure there means changing it
    // here as well.
    ServerSettings shipped;
    ASSERT_TRUE(shipped.ReadSettingsFile(Platform::Testing::ServerProcess::SourceContentDirectory() /
                                         ServerSettings::SettingsFile));
    EXPECT_EQ(shipped.MaxStorageValueBytes, 1024u * 1024u);
    EXPECT_EQ(shipped.MaxStorageObjectsPerUser, 1000u);
    EXPECT_EQ(shipped.MaxRequestBodyBytes, 32u * 1024u * 1024u);
    // The HTTP limits are derived from the settings: the body limit is the same number, and the
    // times given in seconds become durations.
    const HttpLimits http = shipped.Http();
    EXPECT_EQ(http.MaxBodyBytes, shipped.MaxRequestBodyBytes);
    EXPECT_EQ(http.HeadTimeout, std::chrono::seconds(10));
    EXPECT_EQ(http.BodyTimeout, std::chrono::seconds(60));
    EXPECT_EQ(http.KeepAliveIdle, std::chrono::seconds(5));
    EXPECT_EQ(http.MaxRequestsPerConnection, 100u);
    EXPECT_EQ(http.MaxConnections, 512u);
    EXPECT_EQ(http.WorkerThreads, 8u);
    EXPECT_EQ(shipped.MaxTeamMembers, 30);
    EXPECT_EQ(shipped.EnergyWaveDurationSeconds, 3600);
    EXPECT_EQ(shipped.EnergyWaveCooldownSeconds, 7200);

    Testing::ScratchFolder folder;
    std::filesystem::create_directories(folder.Path() / "server");
    std::ofstream(folder.Path() / "online-play.json") << R"({"Production":{"Key":"FileKey12345"}})";
    // Rewrites the settings file and loads everything again. The temporary stream is closed by the
    // end of its statement, so the new text is on disk before it is read.
    const auto withSettings = [&](const std::string& text) {
        std::ofstream(folder.Path() / ServerSettings::SettingsFile) << text;
        return ServerSettings::FromContent(folder.Path(), folder.Path());
    };
    const auto changed = withSettings(
        R"({"MaxStorageObjectsPerUser": 5, "AccessTokenLifetimeSeconds": 60, "KeepAliveIdleSeconds": 2,
            "MaxTeamMembers": 100, "EnergyWaveDurationSeconds": 60, "EnergyWaveCooldownSeconds": 90})");
    ASSERT_TRUE(changed) << changed.Error();
    EXPECT_EQ(changed.Value().MaxStorageObjectsPerUser, 5u);
    EXPECT_EQ(changed.Value().Http().KeepAliveIdle, std::chrono::seconds(2));
    EXPECT_EQ(changed.Value().AccessTokenLifetimeSeconds, 60);
    EXPECT_EQ(changed.Value().MaxTeamMembers, 100);
    EXPECT_EQ(changed.Value().EnergyWaveDurationSeconds, 60);
    EXPECT_EQ(changed.Value().EnergyWaveCooldownSeconds, 90);
    // The text above does not mention this setting, so it keeps its default.
    EXPECT_EQ(changed.Value().MaxStorageValueBytes, 1024u * 1024u);
    // Covers zero, a negative number, text, a fraction, a value past its maximum, a top level that
    // is no object, and cut-off JSON. For MaxTeamMembers the limit lies between the 100 accepted
    // above and the 101 refused here.
    for (const char* bad : {R"({"MaxStorageValueBytes": 0})", R"({"MaxStorageValueBytes": -5})",
                            R"({"MaxRequestBodyBytes": "big"})", R"({"MaxStorageObjectsPerUser": 1.5})",
                            R"({"WorkerThreads": 0})", R"({"MaxTeamMembers": 0})",
                            R"({"MaxTeamMembers": 101})", R"({"EnergyWaveCooldownSeconds": 0})", "[]", "{"}) {
        const auto refused = withSettings(bad);
        ASSERT_FALSE(refused) << bad;
        // A bad value stops the load instead of falling back to a default, and the error names the
        // file to mend.
        EXPECT_NE(refused.Error().find("server-settings.json"), std::string::npos) << refused.Error();
    }
}

}  // namespace
}  // namespace Quillmoor::Server
