/*
 * States the behaviour a client can rely on from the game server: accounts, sessions, storage,
 * procedures, purchases and teams. Each test is instantiated for the in-process transport and for
 * HTTP, so the two have to agree. A test logs in through the harness, awaits the client's calls
 * and checks the answers, or the status and code of a refusal through ExpectApiError. Time is
 * moved by hand on the server's clock, and the log and the recorded responses can be read
 * afterwards. Seed puts data into the server core directly, without going through the client.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "GameServerHarness.h"
#include "Platform/Core/Hash.h"
#include "Platform/Services/GameServer/ConfigDocumentHash.h"
#include "Platform/Services/GameServer/Session.h"
#include "Platform/Services/Store/StoreReceipt.h"

namespace Platform::Services::GameServer::Testing {
namespace {

using nlohmann::json;

// The same behaviour over the in-process transport and over HTTP.
class GameServerContract : public ::testing::TestWithParam<TransportKind> {
protected:
    // The test framework builds a new fixture for each test, so each starts with its own harness,
    // on the transport given by the parameter.
    GameServerHarness server{GetParam()};

    // Calls a procedure and parses its answer. An empty payload is not valid JSON, so it is
    // returned as a null value instead of being parsed.
    json RpcJson(const ISession& session, const std::string& id, std::optional<std::string> payload = {}) {
        const ApiRpc rpc = server.Await(server.GetClient().RpcAsync(session, id, std::move(payload)));
        return rpc.Payload.empty() ? json() : json::parse(rpc.Payload);
    }

    // Builds a write into the "saves" collection. Without a version the write states no
    // expectation about what is stored, and the two permissions are left for the server to fill
    // in.
    ApiWriteStorageObject Object(std::string key, std::string value,
                                 std::optional<std::string> version = {}) {
        return {"saves", std::move(key), std::move(value), std::move(version), {}, {}};
    }

    // Reads the caller's own objects. Missing ones have no entry in the answer, so the result can
    // be shorter than the list of keys and must not be matched to it by position.
    std::vector<ApiStorageObject> Read(const ISession& session, std::vector<std::string> keys) {
        std::vector<ApiReadStorageObjectId> ids;
        for (auto& key : keys) {
            ids.push_back({"saves", std::move(key), session.UserId()});
        }
        return server.Await(server.GetClient().ReadStorageObjectsAsync(session, std::move(ids))).Objects;
    }

    void Seed(const std::string& text) {
        // The counter is shared by the tests in the process and used once per call, so two seeds
        // in one test get different files.
        static int counter = 0;
        const auto file = server.Scratch() / ("seed-" + std::to_string(++counter) + ".json");
        // The temporary stream closes the file here, before the import opens it.
        std::ofstream(file) << text;
        const auto imported = server.Core().ImportSeed(file);
        ASSERT_TRUE(imported) << imported.Error();
    }
};

TEST_P(GameServerContract, ANewDeviceCreatesAnAccountThatLaterLoginsFind) {
    auto& client = server.GetClient();
    const auto first = server.Await(client.AuthenticateDeviceAsync("device-aaaa-0001"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Created());
    EXPECT_FALSE(first->UserId().empty());
    EXPECT_FALSE(first->Username().empty());
    EXPECT_FALSE(first->RefreshToken().empty());

    const auto again = server.Await(client.AuthenticateDeviceAsync("device-aaaa-0001"));
    EXPECT_EQ(again->UserId(), first->UserId());
    EXPECT_EQ(again->Username(), first->Username());
    EXPECT_FALSE(again->Created());

    const auto other = server.Await(client.AuthenticateDeviceAsync("device-bbbb-0002"));
    EXPECT_NE(other->UserId(), first->UserId());
    EXPECT_NE(other->Username(), first->Username());

    // Nine characters are too few for a device id; the refusal is a bad request (400, code 3).
    ExpectApiError(server, client.AuthenticateDeviceAsync("123456789"), 400, 3);
    // With creation switched off an unknown device is not found (404, code 5), and no account is
    // made for it.
    ExpectApiError(server, client.AuthenticateDeviceAsync("device-cccc-0003", {}, false), 404, 5);
}

TEST_P(GameServerContract, CustomIdsAndSessionVarsRoundTrip) {
    auto& client = server.GetClient();
    const auto session = server.Await(
        client.AuthenticateCustomAsync("custom-7", std::string("Gardener"), true, {{"platform", "desk"}}));
    // The eight characters of "custom-7" are enough for a custom id, while the five of "short"
    // below are refused.
    EXPECT_TRUE(session->Created());
    EXPECT_EQ(session->Username(), "Gardener");
    EXPECT_EQ(session->Vars().at("platform"), "desk");
    ExpectApiError(server, client.AuthenticateCustomAsync("short"), 400, 3);
}

TEST_P(GameServerContract, SessionsThatAreNotTheServersOwnAreRefused) {
    auto& client = server.GetClient();
    const auto session = server.Login("device-aaaa-0001");

    // One byte of the signature changed: the claims still read, the server must notice.
    std::string changed = session->AuthToken();
    // Ten characters from the end lies inside the signature, which is the last part of the token.
    // Swapping A for B, or anything else for A, always changes the character.
    const size_t inSignature = changed.size() - 10;
    changed[inSignature] = changed[inSignature] == 'A' ? 'B' : 'A';
    const auto tampered = Session::Restore(changed);
    // Restoring only reads the token; it succeeds although the signature no longer fits, so the
    // refusal has to come from the server.
    ASSERT_TRUE(tampered);
    ExpectApiError(server, client.GetAccountAsync(*tampered), 401, 16);

    // The refresh token is genuine, but it must not work as an access token: the server has to
    // tell the two kinds apart.
    const auto refreshAsAccess = Session::Restore(session->RefreshToken());
    ASSERT_TRUE(refreshAsAccess);
    ExpectApiError(server, client.GetAccountAsync(*refreshAsAccess), 401, 16);

    // A wrong server key is refused with the same status and code as a bad token, before the
    // device id can help.
    ClientOptions wrongKey;
    wrongKey.ServerKey = "WrongKey0000";
    ExpectApiError(server, server.MakeClient(wrongKey)->AuthenticateDeviceAsync("device-aaaa-0001"), 401, 16);

    // Two hours are past the life of the access token but within that of the refresh token, so the
    // account call fails and the refresh still works.
    server.ServerClock().Advance(7200);
    ExpectApiError(server, client.GetAccountAsync(*session), 401, 16);
    const auto refreshed = server.Await(client.SessionRefreshAsync(*session));
    EXPECT_EQ(refreshed->UserId(), session->UserId());
    EXPECT_EQ(server.Await(client.GetAccountAsync(*refreshed)).User.Id, session->UserId());
}

TEST_P(GameServerContract, StorageWritesFollowTheVersions) {
    auto& client = server.GetClient();
    const auto session = server.Login("device-aaaa-0001");
    const std::string first = R"({"coins":1})";
    const std::string second = R"({"coins":2})";

    const auto v1 = server.Await(client.WriteStorageObjectsAsync(*session, {Object("main", first)}));
    ASSERT_EQ(v1.Acks.size(), 1u);
    // The version is the MD5 of the stored value, so a client can work it out from the content
    // alone.
    EXPECT_EQ(v1.Acks[0].Version, Md5Hex(first));
    EXPECT_EQ(v1.Acks[0].UserId, session->UserId());

    const auto v2 =
        server.Await(client.WriteStorageObjectsAsync(*session, {Object("main", second, v1.Acks[0].Version)}));
    ASSERT_EQ(v2.Acks.size(), 1u);
    EXPECT_EQ(v2.Acks[0].Version, Md5Hex(second));

    const std::string message = ExpectApiError(
        server,
        client.WriteStorageObjectsAsync(*session, {Object("main", R"({"coins":3})", v1.Acks[0].Version)}),
        400, 3);
    EXPECT_NE(message.find("version check failed"), std::string::npos) << message;
    // The object exists, so a write that demands its absence is refused.
    ExpectApiError(server, client.WriteStorageObjectsAsync(*session, {Object("main", first, "*")}), 400, 3);

    // Read back after both refusals: value and version are still those of the second write.
    const auto stored = Read(*session, {"main"});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Value, second);
    EXPECT_EQ(stored[0].Version, v2.Acks[0].Version);
    // The write left both permissions open, and the server stored 1 for each.
    EXPECT_EQ(stored[0].PermissionRead, 1);
    EXPECT_EQ(stored[0].PermissionWrite, 1);

    // "*" writes only what is not there yet.
    EXPECT_EQ(
        server.Await(client.WriteStorageObjectsAsync(*session, {Object("fresh", first, "*")})).Acks.size(),
        1u);
}

TEST_P(GameServerContract, AStorageBatchIsWrittenWholeOrNotAtAll) {
    auto& client = server.GetClient();
    const auto session = server.Login("device-aaaa-0001");
    const auto v1 = server.Await(client.WriteStorageObjectsAsync(*session, {Object("b", R"({"n":1})")}));

    // The write of "a" would be fine alone, but the stale version of "b" refuses the whole batch.
    // Reading both keys afterwards finds one object, "b" at its first version.
    ExpectApiError(server,
                   client.WriteStorageObjectsAsync(
                       *session, {Object("a", R"({"n":1})"), Object("b", R"({"n":2})", "stale")}),
                   400, 3);
    const auto afterStale = Read(*session, {"a", "b"});
    ASSERT_EQ(afterStale.size(), 1u);
    EXPECT_EQ(afterStale[0].Version, v1.Acks[0].Version);

    // Valid JSON is not enough: the value must be an object, so a string and an array are both
    // refused and "c" is never created.
    ExpectApiError(server, client.WriteStorageObjectsAsync(*session, {Object("c", "\"just text\"")}), 400, 3);
    ExpectApiError(server, client.WriteStorageObjectsAsync(*session, {Object("c", "[1,2]")}), 400, 3);
    EXPECT_TRUE(Read(*session, {"c"}).empty());
}

TEST_P(GameServerContract, MissingObjectsReadAsNoneAndDeleteFine) {
    auto& client = server.GetClient();
    const auto session = server.Login("device-aaaa-0001");
    EXPECT_TRUE(Read(*session, {"nothing"}).empty());
    // Deleting an object that was never written succeeds, so callers need not check for it first.
    server.Await(client.DeleteStorageObjectsAsync(*session, {{"saves", "nothing", {}}}));

    server.Await(client.WriteStorageObjectsAsync(*session, {Object("gone", "{}")}));
    server.Await(client.DeleteStorageObjectsAsync(*session, {{"saves", "gone", {}}}));
    EXPECT_TRUE(Read(*session, {"gone"}).empty());
}

TEST_P(GameServerContract, RenewedAccessTokenKeepsTheUserAndLastsLonger) {
    const auto session = server.Login("device-aaaa-0001");
    // Moves the clock so that a renewed token can be told from the first one by its expiry.
    server.ServerClock().Advance(100);
    const auto renewed = RpcJson(*session, "renew-access-token");
    const auto restored = Session::Restore(renewed["accessToken"].get<std::string>());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->UserId(), session->UserId());
    // The lifetime counts from the renewal: renewed 100 seconds after login, the token expires 100
    // seconds later than the original.
    EXPECT_EQ(restored->ExpireTime(), session->ExpireTime() + 100);
    EXPECT_EQ(server.Await(server.GetClient().GetAccountAsync(*restored)).User.Id, session->UserId());
}

TEST_P(GameServerContract, ServerStateTellsTheServersClock) {
    const auto session = server.Login("device-aaaa-0001");
    server.ServerClock().Advance(123);
    EXPECT_EQ(RpcJson(*session, "get-server-state")["currentEpochSeconds"],
              server.ServerClock().NowUnixSeconds());
    // The harness clock starts at 1'750'000'000, so 123 seconds later it reads 1'750'000'123. The
    // procedure has to follow this clock and not the machine's.
    EXPECT_EQ(server.ServerClock().NowUnixSeconds(), 1'750'000'123);
}

TEST_P(GameServerContract, ConfigurationIsServedByHash) {
    const auto session = server.Login("device-aaaa-0001");
    // Opened in binary so that the hash is taken over the exact bytes of the file.
    std::ifstream file(SourceContent() / "game-config.json", std::ios::binary);
    std::stringstream document;
    document << file.rdbuf();
    const std::string expectedHash = ConfigDocumentHash(document.str());
    ASSERT_EQ(expectedHash.size(), 32u);

    // A null hash asks for the current configuration, whose own hash comes back with it.
    const auto current = RpcJson(*session, "get-game-configuration-v2", R"({"hash":null})");
    EXPECT_EQ(current["hash"], expectedHash);
    EXPECT_FALSE(current["outOfDate"]);
    EXPECT_EQ(current["config"], json::parse(document.str()));

    // Asking by the current hash gives the same document, while an unknown hash below is not
    // found; the server does not fall back to the current one.
    EXPECT_EQ(RpcJson(*session, "get-game-configuration-v2", json{{"hash", expectedHash}}.dump())["hash"],
              expectedHash);
    ExpectApiError(server,
                   server.GetClient().RpcAsync(*session, "get-game-configuration-v2", R"({"hash":"zzz"})"),
                   404, 5);
    ExpectApiError(server, server.GetClient().RpcAsync(*session, "no-such-procedure"), 404, 5);
}

TEST_P(GameServerContract, TownNamesAreCheckedInOrder) {
    const auto session = server.Login("device-aaaa-0001");
    // Sends a name that must be refused and returns the server's message, so the checks below can
    // tell which rule applied.
    const auto refusal = [&](const std::string& name) {
        return ExpectApiError(
            server, server.GetClient().RpcAsync(*session, "set-town-name", json{{"townName", name}}.dump()),
            400, 3);
    };
    // Each name passes the rules before the one that refuses it. "a b c d" has seven characters,
    // so its length is fine and the spaces are what fails; "BULLSHIT_town" has 13 allowed
    // characters and falls to the word check, which ignores case.
    EXPECT_EQ(refusal("abc"), "invalid town name:too short");
    EXPECT_EQ(refusal(std::string(21, 'a')), "invalid town name:too long");
    EXPECT_EQ(refusal("a b c d"), "invalid town name:invalid characters");
    EXPECT_EQ(refusal("BULLSHIT_town"), "invalid town name:profanities");

    // This name has exactly 20 characters, the longest allowed, since 21 were refused above. It
    // also shows that digits and the underscore are accepted.
    const ApiRpc accepted = server.Await(
        server.GetClient().RpcAsync(*session, "set-town-name", R"({"townName":"Town_0123456789abcde"})"));
    EXPECT_EQ(accepted.Payload, "");
    // The procedure answers with an empty payload; its effect is seen in the display name of the
    // account.
    EXPECT_EQ(server.Await(server.GetClient().GetAccountAsync(*session)).User.DisplayName,
              "Town_0123456789abcde");
}

TEST_P(GameServerContract, GiftsAreConsumedAsTheyWereListed) {
    // The seed names the device before it has ever logged in, and the login below finds the gifts
    // waiting.
    Seed(R"({"devices": {"device-gift-0001": {"gifts": [
        {"id": "coins", "amount": 100, "type": "resource"}, {"id": "chest_1", "amount": 1, "type": "item"}]}}})");
    const auto session = server.Login("device-gift-0001");

    const auto listed = RpcJson(*session, "get-gift");
    EXPECT_EQ(listed, json::parse(R"({"items":[{"id":"coins","amount":100,"type":"resource"},
                                                {"id":"chest_1","amount":1,"type":"item"}]})"));

    // Arrives after the listing, so consuming leaves it for the next one.
    Seed(
        R"({"devices": {"device-gift-0001": {"gifts": [{"id": "gems", "amount": 5, "type": "resource"}]}}})");
    // Takes the two gifts that were listed and leaves the gems, which the player has not been
    // shown yet.
    RpcJson(*session, "consume-gift");
    // This listing does double duty: it shows that the gems survived, and it makes them part of
    // what the next consume takes.
    EXPECT_EQ(RpcJson(*session, "get-gift"),
              json::parse(R"({"items":[{"id":"gems","amount":5,"type":"resource"}]})"));
    RpcJson(*session, "consume-gift");
    EXPECT_EQ(RpcJson(*session, "get-gift"), json::parse(R"({"items":[]})"));
}

TEST_P(GameServerContract, TheCloudSavePublishesThePublicProfile) {
    auto& client = server.GetClient();
    const auto player = server.Login("device-aaaa-0001");
    const auto viewer = server.Login("device-bbbb-0002");
    // The profile sits inside the save under playerProfileSave; the server has to lift it out when
    // the save is written.
    const json profile = {{"level", 7}, {"townName", "Town_x"}};
    const json save = {{"playerProfileSave", {{"TownName", "Town_x"}, {"publicProfile", profile}}}};
    // The save itself is stored with read permission 1, so another player cannot read it; the
    // viewer sees the profile through the user's metadata instead.
    server.Await(
        client.WriteStorageObjectsAsync(*player, {{"gamestate", "mainstate", save.dump(), {}, 1, 1}}));

    // Three ids are asked for: a real one, a well-formed one without a user, and one that is no id
    // at all. The last two are left out without an error, so one user comes back.
    const auto users = server.Await(client.GetUsersAsync(
        *viewer, {player->UserId(), "00000000-0000-4000-8000-000000000000", "not-a-user"}));
    ASSERT_EQ(users.Users.size(), 1u);
    EXPECT_EQ(users.Users[0].Id, player->UserId());
    EXPECT_EQ(json::parse(users.Users[0].Metadata)["publicProfile"], profile);

    // The same user can be found by name, with the list of ids left empty; asking for nobody, as
    // below, gives an empty list and no error.
    const auto byName = server.Await(client.GetUsersAsync(*viewer, {}, {player->Username()}));
    ASSERT_EQ(byName.Users.size(), 1u);
    EXPECT_EQ(byName.Users[0].Id, player->UserId());
    EXPECT_TRUE(server.Await(client.GetUsersAsync(*viewer, {})).Users.empty());
}

TEST_P(GameServerContract, AccountUpdatesChangeOnlyWhatIsGiven) {
    auto& client = server.GetClient();
    const auto session = server.Login("device-aaaa-0001");
    server.Await(client.RpcAsync(*session, "set-town-name", R"({"townName":"Maple-Hill"})"));
    // Only the avatar is set in the update. The display name set by the call before must survive,
    // so fields that are not given are left alone rather than cleared.
    server.Await(client.UpdateAccountAsync(*session, {.AvatarUrl = "avatar_3"}));

    const auto account = server.Await(client.GetAccountAsync(*session));
    EXPECT_EQ(account.User.AvatarUrl, "avatar_3");
    EXPECT_EQ(account.User.DisplayName, "Maple-Hill");
    EXPECT_EQ(account.User.Username, session->Username());
    ASSERT_EQ(account.Devices.size(), 1u);
    EXPECT_EQ(account.Devices[0].Id, "device-aaaa-0001");
}

TEST_P(GameServerContract, LogsNameTheCallsButHoldNoSecrets) {
    auto& client = server.GetClient();
    const auto session = server.Login("device-aaaa-0001");
    server.Await(client.WriteStorageObjectsAsync(*session, {Object("main", R"({"secretCoins":12345})")}));
    // A refused call must leave its path in the log too, so the search below looks for this one.
    ExpectApiError(server, client.RpcAsync(*session, "set-town-name", R"({"townName":"abc"})"), 400, 3);

    const auto& lines = server.Log().lines;
    ASSERT_GE(lines.size(), 3u);
    // Shows that the log really holds the calls; otherwise the checks for absent text would also
    // pass on lines that say nothing.
    bool namedRpc = false;
    for (const auto& line : lines) {
        namedRpc = namedRpc || line.find("/v2/rpc/set-town-name") != std::string::npos;
        // These searches cover the server key, both tokens, the content of a save and the device
        // id, on each line of the log.
        EXPECT_EQ(line.find(GameServerHarness::Key), std::string::npos) << line;
        EXPECT_EQ(line.find(session->AuthToken()), std::string::npos) << line;
        EXPECT_EQ(line.find(session->RefreshToken()), std::string::npos) << line;
        EXPECT_EQ(line.find("secretCoins"), std::string::npos) << line;
        EXPECT_EQ(line.find("device-aaaa-0001"), std::string::npos) << line;
    }
    EXPECT_TRUE(namedRpc);
}

TEST_P(GameServerContract, ARefreshTokenGivesANewSessionAndNothingElseDoes) {
    auto& client = server.GetClient();
    const auto session = server.Login("device-aaaa-0001");
    server.ServerClock().Advance(60);
    const auto refreshed = server.Await(client.SessionRefreshAsync(*session, {{"platform", "desk"}}));
    EXPECT_EQ(refreshed->UserId(), session->UserId());
    // The new session runs its full length from the refresh, 60 seconds after login, so it expires
    // 60 seconds later.
    EXPECT_EQ(refreshed->ExpireTime(), session->ExpireTime() + 60);
    EXPECT_EQ(refreshed->Vars().at("platform"), "desk");
    // The refresh token is replaced as well, not just the access token.
    EXPECT_NE(refreshed->RefreshToken(), session->RefreshToken());
    EXPECT_EQ(server.Await(client.GetAccountAsync(*refreshed)).User.Id, session->UserId());

    // The access token given where the refresh token belongs.
    const auto accessAsRefresh = Session::Restore(session->AuthToken(), session->AuthToken());
    ASSERT_EQ(accessAsRefresh->RefreshToken(), session->AuthToken());
    ExpectApiError(server, client.SessionRefreshAsync(*accessAsRefresh), 401, 16);

    // 604800 seconds are seven days. The refresh token issued above has run out by then, and the
    // player has to log in again.
    server.ServerClock().Advance(604800);
    ExpectApiError(server, client.SessionRefreshAsync(*refreshed), 401, 16);
}

TEST_P(GameServerContract, ListingsPageThroughWhatTheCallerMayRead) {
    auto& client = server.GetClient();
    const auto owner = server.Login("device-aaaa-0001");
    const auto other = server.Login("device-bbbb-0002");
    // The last two numbers are the read and write permissions. Read permission 2 makes an object
    // visible to other players, 1 keeps it to its owner, and 0 also hides it from others. "k4"
    // lies in another collection and must not appear in any listing of "saves".
    server.Await(client.WriteStorageObjectsAsync(*owner, {{"saves", "k1", "{}", {}, 2, 1},
                                                          {"saves", "k2", "{}", {}, 1, 1},
                                                          {"saves", "k3", "{}", {}, 1, 1},
                                                          {"elsewhere", "k4", "{}", {}, 2, 1}}));
    server.Await(client.WriteStorageObjectsAsync(*other, {{"saves", "private", "{}", {}, 1, 1},
                                                          {"saves", "hidden", "{}", {}, 0, 1},
                                                          {"saves", "public", "{}", {}, 2, 1}}));
    const auto keys = [](const ApiStorageObjectList& list) {
        std::vector<std::string> out;
        for (const auto& object : list.Objects) {
            out.push_back(object.Key);
        }
        return out;
    };

    // The owner has three objects in the collection, so a page size of 2 gives k1 and k2 with a
    // cursor, then k3 without one. An empty cursor marks the last page.
    const auto first = server.Await(client.ListStorageObjectsAsync(*owner, "saves", owner->UserId(), 2));
    EXPECT_EQ(keys(first), (std::vector<std::string>{"k1", "k2"}));
    ASSERT_FALSE(first.Cursor.empty());
    const auto second =
        server.Await(client.ListStorageObjectsAsync(*owner, "saves", owner->UserId(), 2, first.Cursor));
    EXPECT_EQ(keys(second), (std::vector<std::string>{"k3"}));
    EXPECT_TRUE(second.Cursor.empty());
    EXPECT_EQ(second.Objects[0].UserId, owner->UserId());

    // Another player's objects: only the public one, listed or read.
    EXPECT_EQ(keys(server.Await(client.ListStorageObjectsAsync(*owner, "saves", other->UserId()))),
              (std::vector<std::string>{"public"}));
    // Objects the caller may not read are left out of the answer without an error: three ids are
    // given and one object is returned.
    const auto read =
        server.Await(client.ReadStorageObjectsAsync(*owner, {{"saves", "private", other->UserId()},
                                                             {"saves", "hidden", other->UserId()},
                                                             {"saves", "public", other->UserId()}}));
    ASSERT_EQ(read.Objects.size(), 1u);
    EXPECT_EQ(read.Objects[0].Key, "public");
    // Everybody's public objects of the collection.
    auto everybody = keys(server.Await(client.ListStorageObjectsAsync(*owner, "saves")));
    // Sorted because the objects belong to different owners and the check should not depend on the
    // order between them.
    std::sort(everybody.begin(), everybody.end());
    EXPECT_EQ(everybody, (std::vector<std::string>{"k1", "public"}));

    // Limits outside the range are refused, not brought back into it.
    for (const int limit : {0, 101}) {
        ExpectApiError(server, client.ListStorageObjectsAsync(*owner, "saves", {}, limit), 400, 3);
    }
    // A cursor has to be one the server issued; other text is a bad request and does not restart
    // the listing.
    ExpectApiError(server, client.ListStorageObjectsAsync(*owner, "saves", {}, 10, "not a cursor"), 400, 3);
}

// What the client reads is what the real server writes: every answer's member names are snake_case.
TEST_P(GameServerContract, EveryAnswerOnTheWireUsesSnakeCaseNames) {
    auto& client = server.GetClient();
    // From here on the order of calls matters: the response at each position is compared with the
    // entry of the same position in the table below. A call added or moved here needs its entry
    // added or moved too.
    const auto session = server.Login("device-wire-0001");
    server.Await(client.SessionRefreshAsync(*session));
    server.Await(client.GetAccountAsync(*session));
    server.Await(client.GetUsersAsync(*session, {session->UserId()}));
    server.Await(client.WriteStorageObjectsAsync(*session, {Object("a", "{}"), Object("b", "{}")}));
    const auto read = Read(*session, {"a"});
    ASSERT_EQ(read.size(), 1u);
    // The clock has not been moved, so this is its start, 1'750'000'000 seconds, written as a UTC
    // time.
    EXPECT_EQ(read[0].CreateTime, "2025-06-15T15:06:40Z");
    // Two objects are stored and the page size is 1, so the answer has to contain a cursor.
    server.Await(client.ListStorageObjectsAsync(*session, "saves", session->UserId(), 1));
    server.Await(client.DeleteStorageObjectsAsync(*session, {{"saves", "b", {}}}));
    RpcJson(*session, "get-server-state");
    // A refusal is recorded like any other answer, which brings the names of the error body into
    // the check.
    ExpectApiError(server, client.RpcAsync(*session, "no-such-procedure"), 404, 5);
    const json team = RpcJson(*session, "create-team", R"({"teamName":"Wire Team","open":true})");
    server.Await(client.ListUserGroupsAsync(*session, session->UserId()));
    server.Await(client.ListGroupUsersAsync(*session, team["id"]));

    // One entry per response, 13 in all, beginning with the login. An entry lists members that
    // must be present; the empty one belongs to the delete, for which no member is required.
    const std::vector<std::vector<std::string>> expected = {
        {"/refresh_token", "/token", "/created"},
        {"/refresh_token", "/token"},
        {"/user/display_name", "/user/create_time", "/devices/0/id"},
        {"/users/0/avatar_url", "/users/0/edge_count", "/users/0/update_time"},
        {"/acks/0/user_id", "/acks/1/create_time"},
        {"/objects/0/user_id", "/objects/0/permission_read", "/objects/0/permission_write"},
        {"/objects/0/update_time", "/cursor"},
        {},
        {"/id", "/payload"},
        {"/error", "/code", "/message"},
        {"/id", "/payload"},
        {"/user_groups/0/group/edge_count", "/user_groups/0/group/max_count",
         "/user_groups/0/group/avatar_url", "/user_groups/0/group/creator_id",
         "/user_groups/0/group/create_time", "/user_groups/0/state"},
        {"/group_users/0/user/id", "/group_users/0/state"},
    };
    const auto& answers = server.Recorder().Responses();
    // Must stop the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(answers.size(), expected.size());
    for (size_t i = 0; i < answers.size(); ++i) {
        const json body = json::parse(answers[i].Body);
        // Flattening turns nested members into paths such as /user/display_name, so one search for
        // capitals covers names at any depth. The payload of a procedure is a string in the body,
        // so names inside it, such as currentEpochSeconds, are values here and are not checked.
        const json flat = body.flatten();
        for (const auto& [path, value] : flat.items()) {
            EXPECT_EQ(std::find_if(path.begin(), path.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
                      path.end())
                << "answer " << i << " has " << path;
        }
        for (const auto& path : expected[i]) {
            // Looks in the nested body and not in the flattened one, so a path may also lead to an
            // object or an array.
            EXPECT_TRUE(body.contains(json::json_pointer(path))) << "answer " << i << " lacks " << path;
        }
    }
}

TEST_P(GameServerContract, StoreReceiptsAreValidatedForTheFirstPlayerWhoClaimsThem) {
    auto& client = server.GetClient();
    const auto alice = server.Login("device-alice-0001");
    const auto bob = server.Login("device-bob-00002");
    Store::StoreReceipt receipt{"LOCAL.contract-1", "gems_300", 1'750'000'000'000, "token-1"};
    // Signed once and sent several times, so the later answers differ because of who claims the
    // receipt and when, not because of its content.
    const std::string signed_ = receipt.Sign(GameServerHarness::StoreKey);

    const auto first = server.Await(client.ValidatePurchaseGoogleAsync(*alice, signed_));
    ASSERT_EQ(first.ValidatedPurchases.size(), 1u);
    const auto& purchase = first.ValidatedPurchases[0];
    EXPECT_EQ(purchase.UserId, alice->UserId());
    EXPECT_EQ(purchase.ProductId, "gems_300");
    EXPECT_EQ(purchase.TransactionId, "LOCAL.contract-1");
    // The receipt gives the time in milliseconds: 1'750'000'000'000 is 1'750'000'000 seconds, the
    // moment written here.
    EXPECT_EQ(purchase.PurchaseTime, "2025-06-15T15:06:40Z");
    EXPECT_FALSE(purchase.CreateTime.empty());
    EXPECT_FALSE(purchase.SeenBefore);
    // The same player may send a receipt again. It validates as before but is marked as seen, so
    // the client can avoid granting the goods twice.
    EXPECT_TRUE(server.Await(client.ValidatePurchaseGoogleAsync(*alice, signed_))
                    .ValidatedPurchases.at(0)
                    .SeenBefore);

    // The signature is good, but the purchase already belongs to the first player.
    ExpectApiError(server, client.ValidatePurchaseGoogleAsync(*bob, signed_), 400, 3);
    // Here the claimant is the rightful one and the signature is what fails, with the same status
    // and code.
    ExpectApiError(server, client.ValidatePurchaseGoogleAsync(*alice, receipt.Forge()), 400, 3);
    for (const auto& line : server.Log().lines) {
        EXPECT_EQ(line.find("Payload"), std::string::npos) << "receipts stay out of the log: " << line;
    }
}

TEST_P(GameServerContract, TeamsAreGroupsThatTheGroupCallsRun) {
    auto& client = server.GetClient();
    const auto leader = server.Login("device-lead-0001");
    const auto joiner = server.Login("device-join-0002");
    // The team is closed, so joining makes a request and not a member. The spaces around the name
    // are there to be trimmed: the metadata checked below holds "Foxes".
    const json team = RpcJson(*leader, "create-team",
                              R"({"teamName":" Foxes ","avatarUrl":"logo_1","open":false,"minLevel":3,
                                  "tagsBitmask":9})");
    const std::string groupId = team["id"];

    server.Await(client.JoinGroupAsync(*joiner, groupId));
    // A request that is still waiting already counts as being in a team, so a second join is
    // refused.
    EXPECT_EQ(ExpectApiError(server, client.JoinGroupAsync(*joiner, groupId), 400, 9), "already in a team");
    const auto users = server.Await(client.ListGroupUsersAsync(*leader, groupId));
    ASSERT_EQ(users.GroupUsers.size(), 2u);
    EXPECT_EQ(users.GroupUsers[0].User.Id, leader->UserId());
    // State 0 is the leader, and the joiner below is in state 3, waiting to be let in.
    EXPECT_EQ(users.GroupUsers[0].State, 0);
    EXPECT_EQ(users.GroupUsers[1].User.Id, joiner->UserId());
    EXPECT_EQ(users.GroupUsers[1].State, 3);
    // The last argument filters by state: of the two people listed, one is in state 3.
    EXPECT_EQ(server.Await(client.ListGroupUsersAsync(*leader, groupId, 100, 3)).GroupUsers.size(), 1u);

    // A player who is waiting cannot let themselves in; that takes the leader, as the next call
    // shows.
    ExpectApiError(server, client.AddGroupUsersAsync(*joiner, groupId, {joiner->UserId()}), 403, 7);
    server.Await(client.AddGroupUsersAsync(*leader, groupId, {joiner->UserId()}));
    const auto joined = server.Await(client.ListUserGroupsAsync(*joiner, joiner->UserId(), 1));
    ASSERT_EQ(joined.UserGroups.size(), 1u);
    // Being added by the leader moved the joiner from state 3, waiting, to state 2, a member.
    EXPECT_EQ(joined.UserGroups[0].State, 2);
    const ApiGroup& group = joined.UserGroups[0].Group;
    EXPECT_EQ(group.Id, groupId);
    EXPECT_EQ(group.Name, team["name"]);
    EXPECT_EQ(group.CreatorId, leader->UserId());
    EXPECT_EQ(group.AvatarUrl, "logo_1");
    EXPECT_FALSE(group.Open);
    // The leader and the accepted player make two.
    EXPECT_EQ(group.EdgeCount, 2);
    EXPECT_EQ(group.MaxCount, 30);
    // Compared as parsed JSON, so the order of the members in the text does not matter.
    EXPECT_EQ(json::parse(group.Metadata),
              json::parse(R"({"aux_group":{"minLevel":3,"teamName":"Foxes","tagsBitmask":9}})"));
    EXPECT_FALSE(group.CreateTime.empty());

    // The leader cannot walk out while another member remains, and the message says what has to
    // happen first.
    EXPECT_EQ(ExpectApiError(server, client.LeaveGroupAsync(*leader, groupId), 400, 9),
              "a leader must hand the team over first");
    server.Await(client.KickGroupUsersAsync(*leader, groupId, {joiner->UserId()}));
    // After the kick the player has no team at all, rather than falling back to a waiting state.
    EXPECT_TRUE(server.Await(client.ListUserGroupsAsync(*joiner, joiner->UserId())).UserGroups.empty());
    // Deleting is refused to someone outside the team (403, code 7) and works for the leader in
    // the next call.
    ExpectApiError(server, client.DeleteGroupAsync(*joiner, groupId), 403, 7);
    server.Await(client.DeleteGroupAsync(*leader, groupId));
    // Once deleted the team is not found, even for the player who led it.
    ExpectApiError(server, client.ListGroupUsersAsync(*leader, groupId), 404, 5);
    ExpectApiError(server, client.ListUserGroupsAsync(*leader, leader->UserId(), 101), 400, 3);
}

// Runs each test of the contract once per transport, with TransportName supplying the suffix of
// the test names. A new transport has to be listed here to be held to the same behaviour.
INSTANTIATE_TEST_SUITE_P(Transports, GameServerContract,
                         ::testing::Values(TransportKind::InProcess, TransportKind::Http), TransportName);

}  // namespace
}  // namespace Platform::Services::GameServer::Testing
