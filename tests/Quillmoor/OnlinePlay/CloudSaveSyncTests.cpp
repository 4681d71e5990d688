/*
 * Runs an OnlinePlayController against an in-process game server and checks what a sync or a
 * forced upload sends, stores and returns. Tests usually connect, let a second client of the same
 * account change the cloud object, then sync and compare the recorded requests with the outcome.
 * The thread through them is the version string in PlayerPrefs: an upload carries it as a
 * condition, and a mismatch leads to a download and, if the saves diverged, to the resolver.
 * Injected network faults are used up in the order they are queued, so they must be armed just
 * before the request they should hit.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "OnlinePlayTestSupport.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TimeoutException.h"
#include "Platform/Engine/DeviceInfo.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Services/Firebase/ConfigValue.h"
#include "Platform/Services/GameServer/ApiStorageObject.h"
#include "Platform/Services/GameServer/ApiStorageObjectId.h"
#include "Platform/Services/GameServer/ApiWriteStorageObject.h"
#include "Platform/Services/GameServer/ClientOptions.h"
#include "Platform/Services/GameServer/InProcessTransport.h"
#include "Platform/Services/GameServer/TransportException.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/OnlinePlay/CloudSaveRecord.h"
#include "Quillmoor/OnlinePlay/IGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/IRemoteConfig.h"
#include "Quillmoor/OnlinePlay/UI/VersionMismatch/VersionMismatchUIHandle.h"

namespace Tarnwick::Quillmoor::OnlinePlay::Testing {
namespace {

using Platform::Engine::LogType;
using Platform::Engine::PlayerPrefs;
using Tarnwick::Common::Option;
constexpr const char* VersionKey = OnlinePlayController::PlayerSaveVersionPrefsKey;

// Keeps two kinds of missing version apart: SaveJson(4) has metadata without a version, while
// SaveJson(4, std::nullopt, false) has no metadata sub-save at all. Both have to pass the version
// check, so the tests need both.
std::string SaveJson(int level, std::optional<std::string> appVersion = std::nullopt,
                     bool withMetadata = true) {
    GameSave::PlayerSave save;
    auto general = std::make_shared<GameSave::GeneralSave>();
    general->SetLevel(level);
    save.SetGeneralSave(GameSave::SubSaveOption<GameSave::GeneralSave>(general));
    if (withMetadata) {
        auto metadata = std::make_shared<GameSave::PlayerMetadataSave>();
        metadata->SetApplicationSemanticVersion(std::move(appVersion));
        save.SetPlayerMetadataSave(GameSave::SubSaveOption<GameSave::PlayerMetadataSave>(metadata));
    }
    return GameSave::SaveConverter::ToJson(save);
}

// Throws when the text does not parse as a save, so a wrong result fails the test with the
// offending text. The save must contain a general sub-save, because its pointer is dereferenced at
// once.
int LevelOf(const std::string& json) {
    auto save = GameSave::SaveConverter::FromJson(json);
    if (!save) {
        throw std::runtime_error("not a save: " + json);
    }
    return (*save)->GeneralSave().GetOrElse(nullptr)->Level();
}

class FakeRemoteConfig final : public IRemoteConfig {
public:
    Platform::Async::Task<> UpdateValues(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    // Only the store URL key gets a real value; other keys come back empty. The mismatch screen
    // test compares its handle's URL with this one.
    [[nodiscard]] Platform::Services::Firebase::ConfigValue GetValue(std::string_view key) const override {
        return {key == "forceUpdateStoreUrl" ? storeUrl : std::string(),
                Platform::Services::Firebase::ValueSource::RemoteValue};
    }
    std::string storeUrl = "https://store.example/quillmoor";
};

// Answers with a fixed side and remembers what it was shown.
class ScriptedResolver final : public IGameSaveConflictResolver {
public:
    Platform::Async::Task<GameSaveConflictResolverResult> ResolveConflict(
        std::string localSave, std::string remoteSave, Platform::Async::CancellationToken) override {
        // The pair keeps the parameter order: first is the local save, second the cloud's. It is
        // recorded before the hook runs, so the call is visible whatever the hook does.
        calls.push_back({std::move(localSave), std::move(remoteSave)});
        // Runs after the conflicting save was downloaded and before the controller acts on the
        // answer, which is the one point where a test can break the network for the re-upload
        // alone.
        if (onResolve) {
            onResolve();
        }
        return Platform::Async::Task<GameSaveConflictResolverResult>::FromResult(result);
    }
    // A test that does not set this gets the cloud's side; StaleStartTest relies on that when it
    // expects level 14 back.
    GameSaveConflictResolverResult result = GameSaveConflictResolverResult::Remote;
    std::vector<std::pair<std::string, std::string>> calls;
    std::function<void()> onResolve;
};

// Holds one controller under test and a second client for the same account. SetUp builds only the
// controller; Connect must run before anything that touches otherClient or otherSession, which are
// null until then.
class CloudSaveSyncTest : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last, after the controller and the second client that
    // are built from its parts.
    OnlinePlayHarness h;
    std::shared_ptr<FakeRemoteConfig> remoteConfig = std::make_shared<FakeRemoteConfig>();
    // The controller gets a callback that reads this member on each call, not a copy, so a test
    // can change the running version after SetUp.
    std::string runningVersion = "1.4.9";
    std::shared_ptr<OnlinePlayController> controller;
    ScriptedResolver resolver;
    // The same account on another device: a client of its own, logged in with the same device id.
    std::shared_ptr<GameServer::Client> otherClient;
    std::shared_ptr<GameServer::ISession> otherSession;

    void SetUp() override {
        controller = std::make_shared<OnlinePlayController>(
            h.model, h.service, h.screens, remoteConfig,
            [this] { return Platform::Async::Task<std::string>::FromResult(runningVersion); });
    }

    void Connect() {
        h.Await(h.service->Connect({}));
        // Waits for the second response before the baselines are taken. Otherwise the connection's
        // own write could arrive later and be counted as an upload of the save.
        h.RunUntil([&] { return h.faults->Responses().size() >= 2; });
        // The connection's own installation-token write is not the save's.
        writesAtConnect = Count("PUT");
        readsAtConnect = Count("POST");
        GameServer::ClientOptions options;
        options.ServerKey = OnlinePlayHarness::ServerKey;
        // This client has its own transport to the same server core, so its traffic neither shows
        // up in h.faults nor uses up a queued fault. That is why Writes() and Reads() count the
        // controller's requests alone.
        otherClient = std::make_shared<GameServer::Client>(
            options, std::make_shared<GameServer::InProcessTransport>(h.core));
        otherSession = h.Await(
            otherClient->AuthenticateDeviceAsync(Platform::Engine::DeviceInfo::DeviceUniqueIdentifier()));
    }

    // Writes the cloud save from the other device; returns the new version.
    std::string WriteElsewhere(const std::string& json) {
        // Sent without a version condition, so it replaces whatever the cloud holds. A version the
        // controller stored earlier is stale from then on.
        std::vector<GameServer::ApiWriteStorageObject> objects{
            {"gamestate", "mainstate", json, std::nullopt, 1, 1}};
        return h.Await(otherClient->WriteStorageObjectsAsync(*otherSession, std::move(objects)))
            .Acks.at(0)
            .Version;
    }
    // Reads through the second client, so looking at the cloud does not change Reads(). It asks
    // for the objects of otherSession's user, whichever account the controller is logged in with.
    std::optional<GameServer::ApiStorageObject> Cloud() {
        std::vector<GameServer::ApiReadStorageObjectId> ids{
            {"gamestate", "mainstate", otherSession->UserId()}};
        auto objects = h.Await(otherClient->ReadStorageObjectsAsync(*otherSession, std::move(ids)));
        if (objects.Objects.empty()) {
            return std::nullopt;
        }
        return objects.Objects.front();
    }
    void DeleteCloud() {
        std::vector<GameServer::ApiDeleteStorageObjectId> ids{{"gamestate", "mainstate", std::nullopt}};
        h.Await(otherClient->DeleteStorageObjectsAsync(*otherSession, std::move(ids)));
    }

    // On this path a PUT is a storage write and a POST a storage read. A write the server refuses
    // is counted too: an accepted upload followed by a refused one gives 2.
    [[nodiscard]] int Count(const std::string& method) const {
        int count = 0;
        for (const auto& request : h.faults->Requests()) {
            count += (request.Method == method && request.Target == "/v2/storage") ? 1 : 0;
        }
        return count;
    }
    [[nodiscard]] int Writes() const { return Count("PUT") - writesAtConnect; }
    [[nodiscard]] int Reads() const { return Count("POST") - readsAtConnect; }
    // These stay zero in a test that never connects, so Writes() and Reads() then give the raw
    // counts.
    int writesAtConnect = 0;
    int readsAtConnect = 0;
    // The version condition of the last write sent; nullopt when it carried none.
    [[nodiscard]] std::optional<std::string> LastWriteVersion() const {
        // Searches from the newest request back and ignores the baselines taken in Connect. Call
        // it only after the controller has sent a save, or it would report on the connection's own
        // write.
        for (auto it = h.faults->Requests().rbegin(); it != h.faults->Requests().rend(); ++it) {
            if (it->Method == "PUT" && it->Target == "/v2/storage") {
                const auto object = nlohmann::json::parse(it->Body).at("objects").at(0);
                if (!object.contains("version") || object["version"].is_null()) {
                    return std::nullopt;
                }
                return object["version"].get<std::string>();
            }
        }
        throw std::logic_error("no write sent");
    }
    // Tells a missing key from a stored value, so a test can check that a version was forgotten
    // and not merely overwritten.
    static std::optional<std::string> StoredVersion() {
        if (!PlayerPrefs::HasKey(VersionKey)) {
            return std::nullopt;
        }
        return PlayerPrefs::GetString(VersionKey);
    }

    // Pumps frames until the sync has finished, so it suits only syncs that end by themselves.
    // Tests that expect a blocking screen or a request in flight call the controller directly and
    // keep the task.
    CloudSyncResult SyncAndReport(Option<std::string> local) {
        return h.Await(controller->SyncWithRemote(local, resolver, {}));
    }
    Option<std::string> Sync(Option<std::string> local) { return SyncAndReport(std::move(local)).CloudSave; }
};

TEST_F(CloudSaveSyncTest, FreshInstallWithEmptyCloudKeepsNothingThenTheFirstUploadIsUnconditional) {
    Connect();
    // With no local save to offer, the sync goes straight to a download: one read, no write. The
    // empty answer leaves no version behind, which is why the next upload has no condition to
    // send.
    EXPECT_FALSE(Sync({}).HasValue());
    EXPECT_EQ(Reads(), 1);
    EXPECT_EQ(Writes(), 0);
    EXPECT_FALSE(StoredVersion().has_value());

    // An empty result means the local save stands. A save is returned only when it should replace
    // the local one.
    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(3))).HasValue());
    EXPECT_EQ(Writes(), 1);
    EXPECT_FALSE(LastWriteVersion().has_value());
    const auto cloud = Cloud();
    ASSERT_TRUE(cloud.has_value());
    EXPECT_EQ(LevelOf(cloud->Value), 3);
    EXPECT_EQ(cloud->PermissionRead, 1);
    EXPECT_EQ(cloud->PermissionWrite, 1);
    EXPECT_EQ(StoredVersion(), cloud->Version);
    // Flushed: a fresh read of the preference file sees it.
    PlayerPrefs::Close();
    PlayerPrefs::Open(h.appData / PlayerPrefs::kFileName);
    EXPECT_EQ(StoredVersion(), cloud->Version);
}

TEST_F(CloudSaveSyncTest, SecondDeviceTakesTheCloudSaveAndItsVersion) {
    Connect();
    const std::string version = WriteElsewhere(SaveJson(12, "1.4.0"));
    const auto result = Sync({});
    ASSERT_TRUE(result.HasValue());
    EXPECT_EQ(LevelOf(result.GetOrElse("")), 12);
    // The version is stored along with the downloaded save, so this device's next upload can be
    // made conditional on exactly the object it took over.
    EXPECT_EQ(StoredVersion(), version);
    EXPECT_EQ(Writes(), 0);
}

TEST_F(CloudSaveSyncTest, AMatchingVersionWritesOnceAndDownloadsNothing) {
    Connect();
    // Seeds the version by hand, as if this device had made the last write. The upload is then
    // accepted at the first attempt, and the unchanged read count shows that no download was
    // needed.
    PlayerPrefs::SetString(VersionKey, WriteElsewhere(SaveJson(1)));
    const int readsBefore = Reads();

    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(5))).HasValue());
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(Reads(), readsBefore);
    EXPECT_TRUE(resolver.calls.empty());
    EXPECT_EQ(LevelOf(Cloud()->Value), 5);
    EXPECT_EQ(StoredVersion(), Cloud()->Version);
}

TEST_F(CloudSaveSyncTest, AWriteFromTheOtherDeviceGoesToTheResolverAndTheCloudCanWin) {
    Connect();
    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(5))).HasValue());
    const std::string theirs = WriteElsewhere(SaveJson(9));

    resolver.result = GameSaveConflictResolverResult::Remote;
    // The stored version still belongs to level 5, so the upload of level 6 is refused, level 9 is
    // downloaded and the resolver sees the pair (6, 9).
    const auto result = Sync(Option<std::string>(SaveJson(6)));
    ASSERT_TRUE(result.HasValue());
    EXPECT_EQ(LevelOf(result.GetOrElse("")), 9);
    ASSERT_EQ(resolver.calls.size(), 1u);
    EXPECT_EQ(LevelOf(resolver.calls[0].first), 6);
    EXPECT_EQ(LevelOf(resolver.calls[0].second), 9);
    EXPECT_EQ(StoredVersion(), theirs);
    // Two writes: level 5 accepted and level 6 refused. Choosing the cloud must not send a third.
    EXPECT_EQ(Writes(), 2);
    EXPECT_EQ(LevelOf(Cloud()->Value), 9);
}

TEST_F(CloudSaveSyncTest, WhenTheLocalSaveWinsItIsUploadedOverTheCloudVersion) {
    Connect();
    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(5))).HasValue());
    const std::string theirs = WriteElsewhere(SaveJson(2));

    resolver.result = GameSaveConflictResolverResult::Local;
    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(7))).HasValue());
    // Three writes: level 5 accepted, level 7 refused, level 7 again. The last one carries the
    // version of the downloaded save instead of dropping the condition, so a further write from
    // elsewhere in between would be refused and not silently lost.
    EXPECT_EQ(Writes(), 3);
    EXPECT_EQ(LastWriteVersion(), theirs);
    EXPECT_EQ(LevelOf(Cloud()->Value), 7);
    EXPECT_EQ(StoredVersion(), Cloud()->Version);
}

TEST_F(CloudSaveSyncTest, AFailingReUploadAfterLocalWinsIsLoggedWithItsCauseAndGivesNone) {
    Connect();
    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(5))).HasValue());
    const std::string theirs = WriteElsewhere(SaveJson(2));
    // The failure has to be armed inside the resolver hook. Queued before the sync, it would hit
    // the first write, whose transport error is thrown to the caller instead of being logged.
    resolver.result = GameSaveConflictResolverResult::Local;
    // Refused write and download go through; the re-upload meets a broken network.
    resolver.onResolve = [&] { h.faults->FailNext(1); };
    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(7))).HasValue());

    EXPECT_EQ(h.logs->Count(LogType::Exception, "Something went wrong when uploading"), 1);
    // The fixed text is 35 characters long, so an entry needs at least 41 to pass. This proves
    // that the cause was appended without tying the test to its wording.
    bool withCause = false;
    for (const auto& entry : h.logs->Entries()) {
        withCause |= entry.message.find("Something went wrong when uploading") != std::string::npos &&
                     entry.message.size() > std::string("Something went wrong when uploading").size() + 5;
    }
    EXPECT_TRUE(withCause);
    // The downloaded version stays stored although the re-upload failed, so the next upload can be
    // conditional on what the cloud really holds.
    EXPECT_EQ(StoredVersion(), theirs);
    EXPECT_EQ(LevelOf(Cloud()->Value), 2);
}

TEST_F(CloudSaveSyncTest, AConflictWithTheObjectDeletedForgetsTheVersionAndTheNextUploadIsUnconditional) {
    Connect();
    // No object exists in the cloud, so no version can match it and the conditional write is
    // refused.
    PlayerPrefs::SetString(VersionKey, "stale-version");
    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(4))).HasValue());
    // Nothing in the cloud at all: a versioned write is refused, the download finds nothing.
    EXPECT_EQ(h.logs->Count(LogType::Exception, "Downloading player save failed after version conflict."), 1);
    // The version has to be dropped here. If it stayed, each later upload would carry it and be
    // refused in the same way.
    EXPECT_FALSE(StoredVersion().has_value());
    EXPECT_TRUE(resolver.calls.empty());

    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(4))).HasValue());
    EXPECT_FALSE(LastWriteVersion().has_value());
    EXPECT_EQ(LevelOf(Cloud()->Value), 4);
}

TEST_F(CloudSaveSyncTest, OtherRefusalsAreLoggedAndEndTheSyncWithoutDownload) {
    Connect();
    struct Case {
        int status;
        int code;
        std::string message;
    };
    // A conflict is recognised by status 400, code 3 and the version check message together. The
    // first row changes only the message, the second the status and code, the third only the code,
    // so none of them may start a download.
    const std::vector<Case> cases{
        {400, 3, "invalid value"}, {500, 13, "version check failed"}, {400, 5, "version check failed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message + " " + std::to_string(c.status));
        // Cleared for each row, because two rows share the same message and an entry from the
        // earlier one would satisfy the later check.
        h.logs->Clear();
        const int readsBefore = Reads();
        h.faults->AnswerNext(1, OnlinePlayHarness::ErrorAnswer(c.status, c.code, c.message));
        EXPECT_FALSE(Sync(Option<std::string>(SaveJson(4))).HasValue());
        EXPECT_EQ(Reads(), readsBefore);
        EXPECT_GE(h.logs->Count(LogType::Exception, c.message), 1);
    }
    EXPECT_TRUE(resolver.calls.empty());
}

TEST_F(CloudSaveSyncTest, TransportErrorsAndTimeOutsOfTheUploadReachTheCaller) {
    Connect();
    // Unlike an error answer from the server, which is logged and ends in an empty result, a
    // request that gets no answer throws out of the sync. The exception passed to FailNext arrives
    // with its own type, so a timeout stays a timeout.
    h.faults->FailNext(1);
    EXPECT_THROW(Sync(Option<std::string>(SaveJson(4))), GameServer::TransportException);
    h.faults->FailNext(1, std::make_exception_ptr(Platform::Async::TimeoutException()));
    EXPECT_THROW(Sync(Option<std::string>(SaveJson(4))), Platform::Async::TimeoutException);
}

TEST_F(CloudSaveSyncTest, ACloudSaveFromANewerBuildBlocksBehindTheMismatchScreenUntilCancelled) {
    Connect();
    // 1.5.0 is newer than the running 1.4.9, since the second part decides: 5 against 4.
    WriteElsewhere(SaveJson(4, "1.5.0"));
    Platform::Async::CancellationTokenSource cts;
    const auto sync = controller->SyncWithRemote({}, resolver, cts.Token());
    h.RunUntil([&] { return !h.screens->Screens().empty(); });
    // Thirty more frames give the sync time to finish by mistake. It has to stay pending while the
    // screen is up.
    h.host.RunFrames(30);
    EXPECT_FALSE(sync.IsCompleted());
    const auto& request = h.screens->Screens().at(0).request;
    EXPECT_EQ(request.rootTypeName, "VersionMismatchUIRoot");
    EXPECT_TRUE(request.isBlocking);
    const auto handle =
        std::dynamic_pointer_cast<UI::VersionMismatch::VersionMismatchUIHandle>(request.handle);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->StoreURL(), "https://store.example/quillmoor");
    // The version of a save this build cannot take must not be stored, or a later upload could
    // pass the version check and overwrite the newer save.
    EXPECT_FALSE(StoredVersion().has_value());

    cts.Cancel();
    h.host.RunFrames(2);
    ASSERT_TRUE(sync.IsCompleted());
    EXPECT_THROW(sync.Result(), Platform::Async::OperationCanceledException);
}

TEST_F(CloudSaveSyncTest, VersionsThatAreNotNewerOrAbsentShowNoScreen) {
    Connect();
    struct Case {
        std::optional<std::string> cloud;
        std::string running;
        bool withMetadata;
    };
    const std::vector<Case> cases{{"1.4.9", "1.4.9", true},
                                  {"1.4", "1.4.0", true},
                                  {"1.4.8.9", "1.4.9", true},
                                  {std::nullopt, "1.4.9", false},
                                  {std::string("  "), "1.4.9", true},
                                  {std::nullopt, "1.4.9", true},
                                  {"9.0", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cloud.value_or("<none>") + " vs " + c.running);
        runningVersion = c.running;
        WriteElsewhere(SaveJson(4, c.cloud, c.withMetadata));
        // Also guards against a screen, since a sync waiting behind one would not complete.
        EXPECT_TRUE(Sync({}).HasValue());
    }
    EXPECT_TRUE(h.screens->Screens().empty());
}

TEST_F(CloudSaveSyncTest, AnUnreadableVersionFailsTheDownload) {
    Connect();
    WriteElsewhere(SaveJson(4, "x.y"));
    // Text that is present but not a version is an error, unlike a blank or missing one. It is
    // thrown before the version is stored, so the failed download leaves no trace.
    EXPECT_THROW(Sync({}), std::invalid_argument);
    EXPECT_FALSE(StoredVersion().has_value());
    EXPECT_TRUE(h.screens->Screens().empty());
}

TEST_F(CloudSaveSyncTest, WithoutASessionNothingIsSentAndTheLocalSaveStays) {
    // Each call's login attempt fails.
    h.faults->FailNext(2);
    EXPECT_FALSE(Sync({}).HasValue());
    // NotSent differs from Refused: no storage request left the device, so the server never judged
    // the save.
    const CloudSyncResult upload = SyncAndReport(Option<std::string>(SaveJson(4)));
    EXPECT_FALSE(upload.CloudSave.HasValue());
    EXPECT_EQ(upload.Upload, CloudSaveUploadOutcome::NotSent);
    EXPECT_EQ(Writes() + Reads(), 0);
    EXPECT_FALSE(StoredVersion().has_value());
}

TEST_F(CloudSaveSyncTest, ForceUploadWithAStaleVersionTakesTheCloudVersionAndWritesAgain) {
    Connect();
    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(5))).HasValue());
    const std::string theirs = WriteElsewhere(SaveJson(8));

    // A forced upload takes no resolver. On a conflict it downloads only to learn the cloud's
    // version, then writes level 11 over level 8 with that version as its condition.
    h.Await(controller->ForceUploadGameSave(SaveJson(11), {}));
    EXPECT_EQ(Writes(), 3);
    EXPECT_EQ(LastWriteVersion(), theirs);
    EXPECT_EQ(LevelOf(Cloud()->Value), 11);
    EXPECT_EQ(StoredVersion(), Cloud()->Version);
    EXPECT_TRUE(h.screens->Screens().empty());
}

TEST_F(CloudSaveSyncTest, ForceUploadRetriesBehindTheFailureScreenWhenTheSecondStepFails) {
    Connect();
    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(5))).HasValue());
    WriteElsewhere(SaveJson(8));

    // The refused write goes through; the download then meets a broken network.
    h.faults->AnswerNext(
        1, OnlinePlayHarness::ErrorAnswer(400, 3, "Storage write rejected - version check failed."));
    // Queued behind the prepared refusal, so it strikes the download that follows the refused
    // write. A transport failure of the first write itself would be thrown to the caller instead.
    h.faults->FailNext(1);
    const auto upload = controller->ForceUploadGameSave(SaveJson(11), {});
    h.RunUntil([&] { return h.screens->OpenCount() == 1; });
    EXPECT_EQ(
        h.logs->Count(LogType::Exception,
                      "Something went wrong when trying to force upload game save to Nakama. Trying again."),
        1);
    EXPECT_NE(h.screens->FailureScreen(0), nullptr);
    EXPECT_TRUE(h.screens->Screens().at(0).request.isBlocking);
    // The operation waits for the screen to close and does not retry on a timer, so running frames
    // alone must not complete it.
    h.host.RunFrames(10);
    EXPECT_FALSE(upload.IsCompleted());

    // The stored version still belongs to level 5 while the cloud holds level 8, so the retry
    // meets a genuine refusal before its write is accepted. That makes two further writes.
    const int writesBefore = Writes();
    h.screens->Close(0);
    h.Await(upload);
    // The whole operation again: refused write, download, accepted write.
    EXPECT_EQ(Writes(), writesBefore + 2);
    EXPECT_EQ(LevelOf(Cloud()->Value), 11);
}

TEST_F(CloudSaveSyncTest, ForceUploadWithoutAConnectionWaitsForOneAndNeverReportsAnEmptySuccess) {
    const auto upload = controller->ForceUploadGameSave(SaveJson(11), {});
    h.RunUntil([&] { return h.screens->OpenCount() == 1; });
    EXPECT_FALSE(upload.IsCompleted());
    EXPECT_NE(h.screens->FailureScreen(0), nullptr);
    EXPECT_EQ(h.logs->Count(LogType::Exception, "Trying again."), 1);

    // Connect must come before Close, because closing the screen starts the next attempt and that
    // attempt needs a session.
    Connect();
    h.screens->Close(0);
    h.Await(upload);
    ASSERT_TRUE(Cloud().has_value());
    EXPECT_EQ(LevelOf(Cloud()->Value), 11);
    // Screens() also keeps closed screens, so a size of one proves that the retry succeeded
    // without opening another.
    EXPECT_EQ(h.screens->Screens().size(), 1u);
}

TEST_F(CloudSaveSyncTest, ForceUploadPassesOnATransportErrorOfItsFirstWriteAndEndsWithItsCaller) {
    Connect();
    h.faults->FailNext(1);
    EXPECT_THROW(h.Await(controller->ForceUploadGameSave(SaveJson(11), {})), GameServer::TransportException);
    EXPECT_TRUE(h.screens->Screens().empty());

    // Behind the failure screen, the caller's cancellation ends the retries.
    h.model->SetSession(Option<std::shared_ptr<GameServer::ISession>>());
    // With the session cleared, the upload has to log in first and this failure strikes that
    // login, which is retried behind a screen. With a session in place it would hit the write and
    // be thrown.
    h.faults->FailNext(1);
    Platform::Async::CancellationTokenSource cts;
    const auto upload = controller->ForceUploadGameSave(SaveJson(11), cts.Token());
    h.RunUntil([&] { return h.screens->OpenCount() == 1; });
    cts.Cancel();
    h.host.RunFrames(2);
    ASSERT_TRUE(upload.IsCompleted());
    EXPECT_THROW(upload.Result(), Platform::Async::OperationCanceledException);
}

TEST_F(CloudSaveSyncTest, ForceUploadPutsTheSaveBackWhenTheCloudObjectIsGone) {
    Connect();
    PlayerPrefs::SetString(VersionKey, "stale-version");
    // Three steps: the write with the unknown version is refused, the download finds no object,
    // and the save is written again without a condition.
    h.Await(controller->ForceUploadGameSave(SaveJson(11), {}));
    ASSERT_TRUE(Cloud().has_value());
    EXPECT_EQ(LevelOf(Cloud()->Value), 11);
    EXPECT_FALSE(LastWriteVersion().has_value());
    EXPECT_EQ(StoredVersion(), Cloud()->Version);
    EXPECT_TRUE(h.screens->Screens().empty());
}

// A start whose upload is refused as stale, and who decides then. "Lost ack": this device's last write
// reached the cloud but its acknowledgement did not, so the device still holds the version before it.
struct StaleStartCase {
    const char* name;
    bool otherDeviceWrote;  // else the lost ack of this device's own write of level 10
    int startLevel;         // the local save the next start offers
    bool resolverAsked;
};

class StaleStartTest : public CloudSaveSyncTest, public ::testing::WithParamInterface<StaleStartCase> {};

TEST_P(StaleStartTest, OnlyASaveThatReallyDivergedGoesToTheResolver) {
    Connect();
    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(9))).HasValue());
    // Remembers the version of level 9, which the lost acknowledgement case puts back later.
    const std::optional<std::string> before = StoredVersion();
    if (GetParam().otherDeviceWrote) {
        WriteElsewhere(SaveJson(14));
    } else {
        EXPECT_FALSE(Sync(Option<std::string>(SaveJson(10))).HasValue());
        // The cloud now holds level 10 while the device presents the version of level 9 again.
        // Only the version is rolled back; whatever else was recorded about the level 10 upload
        // stays.
        PlayerPrefs::SetString(VersionKey, *before);
    }
    const int writesBefore = Writes();

    const CloudSyncResult result = SyncAndReport(Option<std::string>(SaveJson(GetParam().startLevel)));

    EXPECT_EQ(resolver.calls.size(), GetParam().resolverAsked ? 1u : 0u);
    if (GetParam().resolverAsked) {
        // The other device wrote level 14, which this device never sent, so the resolver has to
        // decide. Its default answer picks the cloud, and the upload is reported as Refused
        // although the sync itself succeeded.
        EXPECT_EQ(LevelOf(resolver.calls.at(0).second), 14);
        EXPECT_EQ(LevelOf(result.CloudSave.GetOrElse("")), 14) << "the resolver chose the cloud";
        EXPECT_EQ(result.Upload, CloudSaveUploadOutcome::Refused);
        return;
    }
    EXPECT_FALSE(result.CloudSave.HasValue());
    EXPECT_EQ(result.Upload, CloudSaveUploadOutcome::Acknowledged);
    // For a start at level 11, the write with the version of level 9 is refused, the cloud's level
    // 10 is recognised as this device's own save, and level 11 is sent again with the version of
    // level 10.
    EXPECT_EQ(Writes(), writesBefore + 2) << "the refused write, then one with the cloud's version";
    EXPECT_EQ(LevelOf(Cloud()->Value), GetParam().startLevel);
    EXPECT_EQ(StoredVersion(), Cloud()->Version);
}

// The case names become part of the test names, so they must be unique and consist of characters
// that are valid there, without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, StaleStartTest,
                         ::testing::Values(StaleStartCase{"LostAckNothingPlayedSince", false, 10, false},
                                           StaleStartCase{"LostAckPlayedOnSince", false, 11, false},
                                           StaleStartCase{"OtherDeviceLevel14AgainstLevel10", true, 10,
                                                          true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudSaveSyncTest, ANewUsersFirstUploadCarriesNoVersionOfTheAccountBefore) {
    Connect();
    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(5))).HasValue());
    ASSERT_TRUE(StoredVersion().has_value());
    // Only the session changes; PlayerPrefs still hold the first account's version. Sending it
    // would get the new account's first upload refused, because that account has no object to
    // match it.
    h.model->SetSession(h.LoginElsewhere("second-account-device-0001"));
    const int readsBefore = Reads();

    const CloudSyncResult result = SyncAndReport(Option<std::string>(SaveJson(6)));

    EXPECT_FALSE(LastWriteVersion().has_value());
    EXPECT_EQ(result.Upload, CloudSaveUploadOutcome::Acknowledged);
    EXPECT_EQ(Reads(), readsBefore) << "no conflict";
    EXPECT_EQ(LevelOf(Cloud()->Value), 5) << "the first account's save is untouched";
    // The version's owner is recorded next to it, and that is how a version of another account can
    // be told apart.
    EXPECT_EQ(PlayerPrefs::GetString(CloudSaveRecord::VersionUserKey),
              h.model->Session().GetOrElse(nullptr)->UserId());
}

TEST_F(CloudSaveSyncTest, AVersionKeptByAnOlderBuildWithoutItsUserIsStillUsed) {
    Connect();
    EXPECT_FALSE(Sync(Option<std::string>(SaveJson(5))).HasValue());
    const std::optional<std::string> kept = StoredVersion();
    // Removes the owner but keeps the version. A missing owner is accepted, while a different one
    // makes the upload unconditional, as the test before shows.
    PlayerPrefs::DeleteKey(CloudSaveRecord::VersionUserKey);

    EXPECT_EQ(SyncAndReport(Option<std::string>(SaveJson(6))).Upload, CloudSaveUploadOutcome::Acknowledged);
    EXPECT_EQ(LastWriteVersion(), kept);
    EXPECT_TRUE(resolver.calls.empty());
}

TEST_F(CloudSaveSyncTest, OnlyAStoredWriteCountsAsAcknowledgedNotARefusal) {
    Connect();
    struct Case {
        int status;
        int code;
        const char* message;
    };
    for (const Case& c :
         {Case{503, 14, "unavailable"}, Case{400, 3, "invalid value"}, Case{404, 5, "gone"}}) {
        SCOPED_TRACE(c.status);
        h.faults->AnswerNext(1, OnlinePlayHarness::ErrorAnswer(c.status, c.code, c.message));
        EXPECT_EQ(SyncAndReport(Option<std::string>(SaveJson(4))).Upload, CloudSaveUploadOutcome::Refused);
    }
    // No fault is queued any more. The three refusals before must leave nothing behind that keeps
    // a normal upload from being stored.
    EXPECT_EQ(SyncAndReport(Option<std::string>(SaveJson(4))).Upload, CloudSaveUploadOutcome::Acknowledged);
}

TEST_F(CloudSaveSyncTest, AQuitWhileTheUploadIsInFlightStoresItsAcknowledgedVersion) {
    Connect();
    // Deliberately not awaited, so that the request is still open when the application quits.
    const auto upload = controller->SyncWithRemote(Option<std::string>(SaveJson(7)), resolver, {});
    ASSERT_FALSE(upload.IsCompleted());

    Platform::Engine::Application::Quit();
    // RunFrame returns false because the application is ending, yet the upload has to be complete
    // afterwards. Otherwise the cloud would hold a version this device never learned of, and its
    // next start would meet a conflict with itself.
    EXPECT_FALSE(h.app->RunFrame());

    ASSERT_TRUE(upload.IsCompletedSuccessfully());
    EXPECT_EQ(upload.Result().Upload, CloudSaveUploadOutcome::Acknowledged);
    PlayerPrefs::Close();
    PlayerPrefs::Open(h.appData / PlayerPrefs::kFileName);
    EXPECT_EQ(StoredVersion(), Cloud()->Version);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::OnlinePlay::Testing
