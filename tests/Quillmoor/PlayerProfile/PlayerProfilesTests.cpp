/*
 * Checks the profile cache in PlayerProfilesController over the real PlayerProfilesService, with a
 * fake game-server client that records each lookup and a clock the tests move by hand. A request
 * answers from valid cache entries and sends the remaining ids in one lookup, so the recorded id
 * lists show what was cached. Both the session and the client come from the shared online-play
 * model, and clearing one there shows how the services behave without it. The avatar update of
 * PlayerProfileService is tested on the same fakes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameServerFakes.h"
#include "ProfileTestSupport.h"
#include "Quillmoor/PlayerProfile/IGetUsersResponse.h"
#include "Quillmoor/PlayerProfile/IUser.h"
#include "Quillmoor/PlayerProfile/PlayerProfileService.h"
#include "Quillmoor/PlayerProfile/PlayerProfilesController.h"
#include "Quillmoor/PlayerProfile/PlayerProfilesService.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::PlayerProfile {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Engine::LogType;
using Ids = std::vector<std::string>;

// Logged when an expired entry is read through the cache-only call; an id with no entry logs
// nothing.
constexpr const char* StaleWarning = "Attempting to get cached task result of invalid cached task.";

// Builds the metadata JSON of a user. The town name is inserted without escaping, so it must not
// contain quotes or backslashes.
std::string ProfileOf(int level, const std::string& townName) {
    return R"({"publicProfile":{"level":)" + std::to_string(level) + R"(,"townName":")" + townName + R"("}})";
}

// The cache over the real lookup service, with the game-server client and the clock faked.
class PlayerProfilesTest : public ::testing::Test {
protected:
    // Sets up a connected session and three accounts, the last of which has valid metadata but no
    // public profile.
    PlayerProfilesTest() {
        model->client = std::shared_ptr<Platform::Services::GameServer::IClient>(client);
        model->session = std::shared_ptr<Platform::Services::GameServer::ISession>(
            std::make_shared<Testing::FakeSession>());
        clock->SetUtcNow(T);
        client->AddUser("u-1", ProfileOf(3, "Elmwood"));
        client->AddUser("u-2", ProfileOf(9, "Oakridge"));
        client->AddUser("u-plain", "{}");
    }

    // Waits for the answer by pumping frames; an exception from the lookup comes out here.
    IPlayerProfilesController::ProfileMap Get(Ids ids) {
        return host.PumpUntilComplete(controller.GetPlayerProfilesAsync(std::move(ids), {}));
    }
    // One inner list per call to the server, in the order sent, so a test can check both the
    // number of calls and their contents.
    [[nodiscard]] std::vector<Ids> LookedUp() const {
        std::vector<Ids> ids;
        for (const auto& lookup : client->lookups) {
            ids.push_back(lookup.ids);
        }
        return ids;
    }
    // Tells two kinds of missing apart: -1 means the id is not in the answer at all, 0 means it
    // was answered without a profile. The test profiles therefore use levels above 0.
    static int LevelOf(const IPlayerProfilesController::ProfileMap& profiles, const std::string& id) {
        const auto found = profiles.find(id);
        if (found == profiles.end()) {
            return -1;
        }
        return found->second.Match([](const auto& profile) { return profile->Level(); }, [] { return 0; });
    }

    const DateTime T = DateTime(2024, 5, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc);
    Platform::Testing::FrameHost host;
    Testing::ScopedLogCapture capture;
    std::shared_ptr<Testing::FakeGameServerClient> client = std::make_shared<Testing::FakeGameServerClient>();
    std::shared_ptr<Testing::FakeOnlinePlayModel> model = std::make_shared<Testing::FakeOnlinePlayModel>();
    std::shared_ptr<Testing::FakeOnlinePlayService> sessions =
        std::make_shared<Testing::FakeOnlinePlayService>(model);
    std::shared_ptr<PlayerProfilesService> service = std::make_shared<PlayerProfilesService>(model, sessions);
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    // Must stay after service and clock: members are initialised in the order of declaration, and
    // this one copies both pointers.
    PlayerProfilesController controller{service, clock};
};

TEST_F(PlayerProfilesTest, AnAnswerIsUsedForFiveMinutesByTheGameClock) {
    const auto first = Get({"u-1"});
    EXPECT_EQ(LevelOf(first, "u-1"), 3);

    // The clock started at 12:00:00, so this is 12:04:59, the last second in which the first
    // answer still counts.
    clock->SetUtcNow(T + TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(59));
    EXPECT_EQ(LevelOf(Get({"u-1"}), "u-1"), 3);
    EXPECT_EQ(client->lookups.size(), 1u);

    // At exactly five minutes the entry is already expired, so the limit itself is not included.
    clock->SetUtcNow(T + TimeSpan::FromMinutes(5));
    // The changed level shows that the new answer came from the server: 4 is fresh, 3 would be the
    // old entry.
    client->AddUser("u-1", ProfileOf(4, "Elmwood"));
    EXPECT_EQ(LevelOf(Get({"u-1"}), "u-1"), 4);
    EXPECT_EQ(LookedUp(), (std::vector<Ids>{{"u-1"}, {"u-1"}}));
}

TEST_F(PlayerProfilesTest, OnlyTheIdsNotValidlyCachedAreLookedUpInOneCall) {
    (void)Get({"u-1"});
    const auto profiles = Get({"u-2", "u-1", "u-plain"});

    // The cached u-1 is taken out and the other two keep their order in a single call.
    EXPECT_EQ(LookedUp(), (std::vector<Ids>{{"u-1"}, {"u-2", "u-plain"}}));
    EXPECT_EQ(profiles.size(), 3u);
    EXPECT_EQ(LevelOf(profiles, "u-1"), 3);
    EXPECT_EQ(LevelOf(profiles, "u-2"), 9);
    // An account without a public record is answered, and cached, as none.
    EXPECT_EQ(LevelOf(profiles, "u-plain"), 0);
    // Having no profile is an answer worth keeping: u-plain is in the result and causes no third
    // lookup. An empty request sends nothing either.
    EXPECT_TRUE(Get({"u-plain", "u-2"}).contains("u-plain"));
    EXPECT_EQ(client->lookups.size(), 2u);
    EXPECT_TRUE(Get({}).empty());
    EXPECT_EQ(client->lookups.size(), 2u);
}

TEST_F(PlayerProfilesTest, AnUnknownIdIsAbsentAndAskedForAgain) {
    EXPECT_EQ(Get({"ghost", "u-1"}).size(), 1u);
    EXPECT_FALSE(Get({"ghost", "u-1"}).contains("ghost"));
    // The first call caches u-1, so the second asks for the unknown id alone. An id the server
    // does not return gets no entry and is sent again each time.
    EXPECT_EQ(LookedUp(), (std::vector<Ids>{{"ghost", "u-1"}, {"ghost"}}));
    EXPECT_FALSE(controller.GetPlayerProfileCached("ghost").HasValue());
}

TEST_F(PlayerProfilesTest, AnIdGivenTwiceIsSentTwiceAndAnsweredOnce) {
    const auto profiles = Get({"u-2", "u-2"});
    // Repeated ids are not removed before sending, but the result is a map and holds one entry for
    // them.
    EXPECT_EQ(LookedUp(), (std::vector<Ids>{{"u-2", "u-2"}}));
    EXPECT_EQ(profiles.size(), 1u);
}

TEST_F(PlayerProfilesTest, AUserAnsweredTwiceKeepsItsFirstRecord) {
    Platform::Services::GameServer::ApiUsers twice;
    // Forces an answer with two records under one id: level 3 first, then the level 9 record
    // renamed to u-1. The first must win.
    twice.Users = {client->directory["u-1"], client->directory["u-2"]};
    twice.Users[1].Id = "u-1";
    client->answer = twice;

    EXPECT_EQ(LevelOf(Get({"u-1"}), "u-1"), 3);
    EXPECT_EQ(LevelOf(Get({"u-1"}), "u-1"), 3);  // and the cache holds the same
}

// Two sorts of damage: text that is not JSON, and valid JSON whose level has the wrong type. Each
// costs its own account the profile and logs one warning, while u-1 in the same answer keeps level
// 3.
TEST_F(PlayerProfilesTest, OneUnreadableAccountDoesNotSpoilTheOthers) {
    client->AddUser("u-bad", "not json");
    client->AddUser("u-odd", R"({"publicProfile":{"level":"high"}})");

    const auto profiles = Get({"u-bad", "u-1", "u-odd"});

    EXPECT_EQ(LevelOf(profiles, "u-bad"), 0);
    EXPECT_EQ(LevelOf(profiles, "u-odd"), 0);
    EXPECT_EQ(LevelOf(profiles, "u-1"), 3);
    EXPECT_EQ(capture.logs->Count(LogType::Warning, "u-bad"), 1);
    EXPECT_EQ(capture.logs->Count(LogType::Warning, "u-odd"), 1);
    EXPECT_EQ(capture.logs->Count(LogType::Warning), 2);
}

TEST_F(PlayerProfilesTest, TheCachedReadGivesAnExpiredAnswerWithAWarningAndAnUnknownOneSilently) {
    (void)Get({"u-1"});
    EXPECT_EQ(controller.GetPlayerProfileCached("u-1").GetOrElse(nullptr)->Level(), 3);
    EXPECT_EQ(capture.logs->Count(LogType::Warning), 0);

    // One minute past the limit: the old record is still returned, with a warning.
    clock->SetUtcNow(T + TimeSpan::FromMinutes(6));
    const auto expired = controller.GetPlayerProfileCached("u-1").GetOrElse(nullptr);
    ASSERT_NE(expired, nullptr);
    EXPECT_EQ(expired->TownName().GetOrElse(""), "Elmwood");
    EXPECT_EQ(capture.logs->Count(LogType::Warning, StaleWarning), 1);

    EXPECT_FALSE(controller.GetPlayerProfileCached("never").HasValue());
    // One entry in all, so the read of the unknown id added nothing to the log; the lookup count
    // below shows that cached reads never go to the server.
    EXPECT_EQ(capture.logs->Entries().size(), 1u);
    EXPECT_EQ(client->lookups.size(), 1u);
}

TEST_F(PlayerProfilesTest, AFailedLookupFailsTheCallAndCachesNothing) {
    client->failure = std::make_exception_ptr(std::runtime_error("server unreachable"));
    EXPECT_THROW((void)Get({"u-1"}), std::runtime_error);
    // Once the server works again, the same id must be looked up anew, which gives two lookups:
    // the failed one and this one.
    client->failure = nullptr;
    EXPECT_FALSE(controller.GetPlayerProfileCached("u-1").HasValue());
    (void)Get({"u-1"});
    EXPECT_EQ(client->lookups.size(), 2u);
}

TEST_F(PlayerProfilesTest, WithoutASessionNothingIsSentAndOnlyTheCacheAnswers) {
    (void)Get({"u-1"});
    // Without a session the missing u-2 is left out and the call still succeeds.
    model->session = {};

    const auto profiles = Get({"u-1", "u-2"});

    EXPECT_EQ(profiles.size(), 1u);
    EXPECT_EQ(LevelOf(profiles, "u-1"), 3);
    EXPECT_EQ(client->lookups.size(), 1u);
    // One verification for each Get, including the second, which sent nothing.
    EXPECT_EQ(sessions->verifications, 2);
}

// Asks the service directly, without the cache. The raw metadata text is handed on unchanged
// beside the profile parsed from it, and the lists of usernames and Facebook ids stay empty.
TEST_F(PlayerProfilesTest, TheServiceForwardsTheUserRecordAndSendsNoOtherLists) {
    client->directory["u-2"].DisplayName = "Oak";
    client->directory["u-2"].EdgeCount = 4;
    client->directory["u-2"].Online = true;

    const auto response = host.PumpUntilComplete(service->GetUsersAsync({"u-2"}, {}));

    ASSERT_EQ(response->Users().size(), 1u);
    const IUser& user = *response->Users()[0];
    EXPECT_EQ(user.Id(), "u-2");
    EXPECT_EQ(user.DisplayName(), "Oak");
    EXPECT_EQ(user.EdgeCount(), 4);
    EXPECT_TRUE(user.Online());
    EXPECT_EQ(user.Metadata(), ProfileOf(9, "Oakridge"));
    EXPECT_EQ(user.PublicProfile().GetOrElse(nullptr)->TownName().GetOrElse(""), "Oakridge");
    ASSERT_EQ(client->lookups.size(), 1u);
    EXPECT_TRUE(client->lookups[0].usernames.empty());
    EXPECT_TRUE(client->lookups[0].facebookIds.empty());
}

TEST_F(PlayerProfilesTest, TheAvatarGoesToTheAccountAsItsOnlyChange) {
    PlayerProfileService account(sessions, model);
    host.PumpUntilComplete(account.UpdateAvatar("Avatar7", {}));

    ASSERT_EQ(client->updates.size(), 1u);
    const auto& update = client->updates[0];
    EXPECT_EQ(update.AvatarUrl, std::optional<std::string>("Avatar7"));
    // A field that is set would be sent as a change, so the others must have no value.
    EXPECT_FALSE(update.Username || update.DisplayName || update.LangTag || update.Location ||
                 update.Timezone);

    // With no client the update completes without an error and sends nothing, though the session
    // is still verified, once for each of the two calls.
    model->client = {};
    host.PumpUntilComplete(account.UpdateAvatar("Avatar8", {}));
    EXPECT_EQ(client->updates.size(), 1u);
    EXPECT_EQ(sessions->verifications, 2);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerProfile
