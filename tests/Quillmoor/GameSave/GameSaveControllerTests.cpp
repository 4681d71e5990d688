/*
 * Drives the save controller frame by frame against recording doubles and checks when a change
 * reaches the live document, the local store and the cloud. Tests change the save through
 * ModifySave or ask for a Save, advance the host's clock, then compare the journalled writes, the
 * sync count and the stored text. FinishFirstSync only gets past the start-up sync, while
 * StartRunningGame leaves a game that may also save. Sync counts include the start-up sync, so the
 * first upload of a running game brings the count to 2. An answer, failure or hold has to be set
 * on the online double before the sync it is meant for.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "GameSaveControllerFixture.h"
#include "Platform/Async/Task.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptContext.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetInitializationStatusCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/IncreaseSessionCountCommand.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerMetadataSave.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::Tests {
namespace {

using General::Commands::AddCoinsCommand;
using Platform::TimeSpan;
using Platform::Engine::LogType;

// Expected log text. It carries the command's namespace-qualified type name, so renaming or moving
// AddCoinsCommand changes it.
constexpr const char* kRefusal =
    "Modifying the save is not allowed too early in initialization. Command "
    "Tarnwick::Quillmoor::GameSave::General::Commands::AddCoinsCommand not executed.";

class GameSaveControllerTest : public GameSaveControllerFixture {};

TEST_F(GameSaveControllerTest, CommandsAreRefusedUntilTheFirstSyncEndsEvenWhenItFails) {
    // Saving is switched on first, so the refusal below can only come from the unfinished first
    // sync and not from the saving switch.
    Controller().SetIsSaveAllowed(true);

    EXPECT_FALSE(Controller().ModifySave(AddCoinsCommand(1)));
    EXPECT_EQ(logs_->Count(LogType::Exception, kRefusal), 1);
    // Coins() gives -1 when the document has no general sub-save, which tells a command that never
    // ran from one that left 0 coins.
    EXPECT_EQ(Coins(), -1) << "the refused command must not create the general sub-save";

    // A failed first sync still opens the save for commands: the error is logged once and the same
    // command then succeeds, so starting offline does not block the game.
    online_->FailNextSync();
    FinishFirstSync();
    EXPECT_EQ(logs_->Count(LogType::Exception, "connection refused"), 1);

    EXPECT_TRUE(Controller().ModifySave(AddCoinsCommand(1)));
    EXPECT_EQ(Coins(), 1);
}

TEST_F(GameSaveControllerTest, WithSavingOffCommandsChangeTheDocumentButNothingIsWritten) {
    FinishFirstSync();
    (void)Controller().GetReadOnlySave();
    // The read above may itself store an empty document. The baseline is taken and the journal
    // cleared after it, so that store cannot be mistaken for one caused by the commands below.
    const std::string before = StoredText();
    journal_->writes.clear();

    // Commands are accepted now, but saving has not been switched on. The forced save, the pause,
    // the quit and the elapsed delay must each respect that.
    Controller().ModifySave(AddCoinsCommand(5));
    Controller().Save(true);
    events_->Pause();
    events_->Quit();
    host_.RunFor(10000);

    EXPECT_EQ(Coins(), 5);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(StoredText(), before);
    EXPECT_EQ(SyncCount(), 1u) << "only the start-up sync";
}

TEST_F(GameSaveControllerTest, TheFirstReadWithoutASaveStoresAnEmptyDocumentAtOnce) {
    // Saving is off to show that storing the first empty document does not depend on the switch.
    Controller().SetIsSaveAllowed(false);
    ASSERT_FALSE(Platform::Engine::PlayerPrefs::HasKey("PlayerSave"));

    (void)Controller().GetReadOnlySave();

    EXPECT_EQ(StoredText(), "{}");
    // Nothing is left pending in the preference store, so the document was flushed and not merely
    // set in memory.
    EXPECT_FALSE(Platform::Engine::PlayerPrefs::Store().HasUnsavedChanges());
}

TEST_F(GameSaveControllerTest, ABurstOfChangesIsWrittenOnceFiveSecondsAfterTheFirst) {
    StartRunningGame();
    const double start = NowMs();

    for (int i = 0; i < 10; ++i) {
        Controller().ModifySave(AddCoinsCommand(1));
        host_.RunFrame();  // ten changes within one second
    }
    // The burst takes at most 1000 ms, so this point lies at most 4800 ms after the first change,
    // just short of the 5000 ms delay.
    host_.RunFor(3800);
    EXPECT_TRUE(Writes().empty()) << "written before the delay ended";
    host_.RunFor(5000);

    ASSERT_EQ(Writes().size(), 1u);
    // Measured from the first change. A delay restarted by every change would end nine frames
    // later and miss the one-frame tolerance.
    EXPECT_NEAR(Writes()[0].atMs - start, 5000, kFrameMs);
    EXPECT_EQ(ReadSave(Writes()[0].json)->GeneralSave().GetOrElse(nullptr)->Coins(), 10);
}

TEST_F(GameSaveControllerTest, TheDelayCountsScaledFrameTime) {
    StartRunningGame();
    host_.SetTimeScale(0.5);
    const double start = NowMs();

    Controller().ModifySave(AddCoinsCommand(1));
    // At half speed 9000 ms of running advance the game by 4500 ms, short of the 5000 ms delay;
    // the next 2000 ms bring it to 5500. NowMs follows the scaled time too, which is why the write
    // is expected at 5000 and not at 10000.
    host_.RunFor(9000);
    EXPECT_TRUE(Writes().empty());
    host_.RunFor(2000);

    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_NEAR(Writes()[0].atMs - start, 5000, kFrameMs);
}

TEST_F(GameSaveControllerTest, AForcedSaveLetsTheDelayedRequestWriteFirstThenWritesAndUploads) {
    StartRunningGame();
    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(6000);  // the first save uploads; the next unforced one does not
    ASSERT_EQ(SyncCount(), 2u);
    // Cleared so that the order checked below holds only what the second change and the forced
    // save cause.
    journal_->events.clear();

    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(1000);
    Controller().Save(true);

    // No frame runs between Save(true) and this check, so the whole sequence happens within the
    // call. The first write belongs to the delayed request, released after 1000 of its 5000 ms; it
    // does not upload because an upload has just been made. The second write and the sync belong
    // to the forced request.
    EXPECT_EQ(Events(), (std::vector<std::string>{"write", "write", "sync"}));
    host_.RunFor(10000);
    EXPECT_EQ(Events().size(), 3u) << "the cancelled delay must not write again later";
}

TEST_F(GameSaveControllerTest, AForcedSaveWaitsForTheUploadInFlight) {
    StartRunningGame();
    online_->HoldNextSync();
    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(6000);
    ASSERT_TRUE(online_->HasHeldSync());
    // Write 1 is already on the device although its upload is held: the local write comes before
    // the sync and does not depend on its result.
    ASSERT_EQ(Writes().size(), 1u);

    Controller().ModifySave(AddCoinsCommand(1));
    Controller().Save(true);
    host_.RunFrames(3);
    EXPECT_EQ(Writes().size(), 1u) << "the forced request must wait for the save in flight";

    online_->ReleaseHeldSync();
    host_.RunFrames(3);
    // The delayed request was released by the forced one and waits; the forced one then takes its place.
    EXPECT_EQ(Writes().size(), 2u);
    // The start-up sync, the held upload and the forced one. The delayed request adds neither a
    // write nor a sync, since it lost its place before it could run.
    EXPECT_EQ(SyncCount(), 3u);
}

// How the third request is made while a save is in flight, and the totals expected once the held
// upload ends. The sync total includes the start-up sync.
struct InFlightCase {
    const char* name;
    bool thirdRequestForced;
    std::size_t writesAfterRelease;
    std::size_t syncsAfterRelease;
};

class SaveInFlightTest : public GameSaveControllerFixture,
                         public ::testing::WithParamInterface<InFlightCase> {};

TEST_P(SaveInFlightTest, OneRequestWaitsALaterUnforcedOneIsDroppedAForcedOneTakesItsPlace) {
    StartRunningGame();
    online_->HoldNextSync();
    Controller().ModifySave(AddCoinsCommand(1));
    // Each wait of 5500 ms outlasts the 5000 ms delay, so a request has reached the save in flight
    // before the next one is made. With a shorter wait the later change would merge into the delay
    // still running.
    host_.RunFor(5500);  // write 1, its upload held
    ASSERT_EQ(Writes().size(), 1u);

    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(5500);  // this request now waits for the save in flight
    if (GetParam().thirdRequestForced) {
        Controller().Save(true);
    } else {
        Controller().ModifySave(AddCoinsCommand(1));
        host_.RunFor(5500);  // dropped: one request already waits
    }
    EXPECT_EQ(Writes().size(), 1u);

    online_->ReleaseHeldSync();
    host_.RunFor(10000);
    // Both cases end with two writes: write 1 and the single request that held the waiting place
    // at the release.
    EXPECT_EQ(Writes().size(), GetParam().writesAfterRelease);
    // The waiting unforced request does not upload (the last upload has just ended); a forced one does.
    EXPECT_EQ(SyncCount(), GetParam().syncsAfterRelease);
    // The forced case changes the coins twice, as Save(true) adds none; the unforced one does so
    // three times. A dropped request loses only its own write: the waiting request writes the
    // document as it stands after the release, so the third coin is stored as well.
    EXPECT_EQ(Coins(), GetParam().thirdRequestForced ? 2 : 3);
    EXPECT_EQ(ReadSave(StoredText())->GeneralSave().GetOrElse(nullptr)->Coins(), Coins())
        << "the last write holds every change";
}

INSTANTIATE_TEST_SUITE_P(Requests, SaveInFlightTest,
                         ::testing::Values(InFlightCase{"Unforced", false, 2, 2},
                                           InFlightCase{"Forced", true, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clock time put between two unforced saves, and whether the second one must upload.
struct UploadIntervalCase {
    int secondsSinceUpload;
    bool uploads;
};

class UploadIntervalTest : public GameSaveControllerFixture,
                           public ::testing::WithParamInterface<UploadIntervalCase> {};

TEST_P(UploadIntervalTest, AnUnforcedSaveUploadsOnlyMoreThanFiveMinutesAfterTheLastUpload) {
    const Platform::DateTime start = Platform::Testing::FrameHost::DefaultStart();
    // The upload interval is measured on this clock, which can be set directly. The test therefore
    // jumps minutes ahead and runs frames only for the write delay.
    time_->SetUtcNow(start);
    StartRunningGame();
    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(6000);
    ASSERT_EQ(SyncCount(), 2u) << "the first save of a process always uploads";

    time_->SetUtcNow(start + TimeSpan::FromSeconds(GetParam().secondsSinceUpload));
    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(6000);

    EXPECT_EQ(Writes().size(), 2u);
    EXPECT_EQ(SyncCount(), GetParam().uploads ? 3u : 2u);
}

// The limit is strict: at exactly 300 seconds the save is still only written locally, and at 301
// it uploads.
INSTANTIATE_TEST_SUITE_P(Seconds, UploadIntervalTest,
                         ::testing::Values(UploadIntervalCase{299, false}, UploadIntervalCase{300, false},
                                           UploadIntervalCase{301, true}));

TEST_F(GameSaveControllerTest, AFailedUploadDoesNotCountSoTheNextSaveUploadsAgain) {
    StartRunningGame();
    online_->FailNextSync();
    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(6000);
    ASSERT_EQ(SyncCount(), 2u);
    EXPECT_EQ(logs_->Count(LogType::Exception, "connection refused"), 1);

    // The two saves are only seconds apart, well inside the five-minute interval. The third sync
    // is possible only because the failed upload did not start that interval; the local writes go
    // on regardless.
    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(6000);

    EXPECT_EQ(SyncCount(), 3u);
    EXPECT_EQ(Writes().size(), 2u);
}

// A forced upload whose write the server did not store (offline, no session, a 5xx, a refusal) leaves
// the upload clock where it was: the next save, forced or not, uploads again.
class UploadOutcomeTest : public GameSaveControllerFixture,
                          public ::testing::WithParamInterface<OnlinePlay::CloudSaveUploadOutcome> {};

TEST_P(UploadOutcomeTest, OnlyAnAcknowledgedWriteMovesTheUploadClock) {
    StartRunningGame();
    online_->AnswerNextSync(GetParam());
    Controller().Save(true);
    host_.RunFrames(2);
    ASSERT_EQ(SyncCount(), 2u);

    // Five seconds on: only an acknowledged upload makes the unforced save wait out its interval.
    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(6000);
    const bool acknowledged = GetParam() == OnlinePlay::CloudSaveUploadOutcome::Acknowledged;
    // Start-up sync and forced upload make 2. After an acknowledged upload the unforced save stays
    // local and the count remains 2; after NotSent or Refused it uploads and makes 3.
    EXPECT_EQ(SyncCount(), acknowledged ? 2u : 3u);
    // A forced save ignores the interval, so it adds one sync in each case, even right after the
    // unforced save has uploaded.
    Controller().Save(true);
    host_.RunFrames(2);
    EXPECT_EQ(SyncCount(), acknowledged ? 3u : 4u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, UploadOutcomeTest,
                         ::testing::Values(OnlinePlay::CloudSaveUploadOutcome::Acknowledged,
                                           OnlinePlay::CloudSaveUploadOutcome::NotSent,
                                           OnlinePlay::CloudSaveUploadOutcome::Refused));

// A cloud save that wins an upload replaces the game: the old game context lives until the restart has
// disposed of it, and nothing it does in that time reaches the cloud save or the device.
TEST_F(GameSaveControllerTest, TheOldGameCannotTouchTheCloudSaveThatReplacesItAndTheUploadAwaitsTheRestart) {
    StartRunningGame();
    // Holding the restart keeps the replaced game context alive, which opens the window in which
    // its late command, save and pause are tried.
    applicationContext_->holdRestarts = true;
    const std::string cloud = SaveText(77);
    online_->AnswerNextSync(cloud);
    Controller().Save(true);
    host_.RunFrames(2);
    ASSERT_EQ(applicationContext_->RestartCount(), 1);
    // Counted after the cloud save has won, so the comparison below covers only what the old game
    // attempts while the restart is held.
    const std::size_t writes = Writes().size();

    EXPECT_FALSE(Controller().ModifySave(AddCoinsCommand(5))) << "the old game's command";
    Controller().Save(true);
    events_->Pause();
    host_.RunFor(6000);
    EXPECT_EQ(Writes().size(), writes);
    EXPECT_EQ(SyncCount(), 2u);
    // Several attempts are made in the window, yet the warning is expected once.
    EXPECT_EQ(logs_->Count(LogType::Warning, "The save is being replaced by the cloud save."), 1);

    applicationContext_->DisposeGameContext();
    // Compared after the disposal, so a write made while the old context is torn down would show
    // up here too.
    EXPECT_EQ(StoredText(), cloud);
    EXPECT_EQ(Coins(), 77);
    applicationContext_->FinishRestart();
    host_.RunFrames(2);
    // The new game context allows saving again; its commands land on the cloud save.
    Controller().SetIsSaveAllowed(true);
    EXPECT_TRUE(Controller().ModifySave(AddCoinsCommand(1)));
    EXPECT_EQ(Coins(), 78);
}

TEST_F(GameSaveControllerTest, EachSaveStampsTheMetadataWithTheGameClock) {
    StartRunningGame();
    const Platform::DateTime now(2024, 5, 6, 7, 8, 9, 0, Platform::DateTimeKind::Utc);
    time_->SetUtcNow(now);

    Controller().ModifySave(General::Commands::PlayerMetadata::IncreaseSessionCountCommand());
    host_.RunFor(6000);

    ASSERT_EQ(Writes().size(), 1u);
    // The stamp is looked up in the written JSON and not in the live document, so it has to be set
    // before the document is serialised.
    const auto written = ReadSave(Writes()[0].json);
    EXPECT_EQ(written->PlayerMetadataSave().GetOrElse(nullptr)->LastSaved(), now);
}

TEST_F(GameSaveControllerTest, ACloudSaveFromTheStartSyncIsStoredWithoutRestart) {
    Store(SaveText(10));
    const std::string cloud = SaveText(77);
    online_->AnswerNextSync(cloud);

    // The last argument decides whether a winning cloud save restarts the game. With false it is
    // only stored and the sync ends successfully; with true the same answer restarts the game and
    // the sync ends cancelled.
    const auto sync =
        Controller().SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken(), false);
    host_.PumpUntilComplete(sync);

    EXPECT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(StoredText(), cloud);
    // The live document changes together with the stored text; otherwise Coins() would still give
    // the 10 stored at the start.
    EXPECT_EQ(Coins(), 77);
    EXPECT_EQ(applicationContext_->RestartCount(), 0);
}

TEST_F(GameSaveControllerTest, ACloudSaveFromAnUploadIsStoredAndRestartsTheGame) {
    Store(SaveText(10));
    StartRunningGame();
    const std::string cloud = SaveText(77);
    online_->AnswerNextSync(cloud);

    // This brings the local save to 11 coins before the upload. The cloud text then replaces it as
    // a whole and nothing is merged, so 77 remains.
    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(6000);

    EXPECT_EQ(StoredText(), cloud);
    EXPECT_EQ(Coins(), 77);
    EXPECT_EQ(applicationContext_->RestartCount(), 1);
    // The upload ended cancelled, so it did not count: once the new game context allows saving, the next
    // save uploads.
    Controller().SetIsSaveAllowed(true);
    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(6000);
    // The start-up sync, the upload that brought the cloud save and the new one. The prepared
    // cloud answer served a single sync, so this last upload causes no second restart.
    EXPECT_EQ(SyncCount(), 3u);
    EXPECT_EQ(applicationContext_->RestartCount(), 1);
}

TEST_F(GameSaveControllerTest, ASyncThatRestartsEndsCancelled) {
    StartRunningGame();
    online_->AnswerNextSync(SaveText(77));

    const auto sync =
        Controller().SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken(), true);
    host_.RunFrame();

    ASSERT_TRUE(sync.IsCompleted());
    // Ending as cancelled, not as successful, keeps code that awaits the sync from carrying on in
    // a game that is being replaced.
    EXPECT_TRUE(sync.IsCanceled());
    EXPECT_EQ(applicationContext_->RestartCount(), 1);
}

// A stored text and whether the start-up sync must pass it on to the server.
struct OfferedSaveCase {
    const char* name;
    const char* stored;  // nullptr: no save at all
    bool offered;
};

class OfferedSaveTest : public GameSaveControllerFixture,
                        public ::testing::WithParamInterface<OfferedSaveCase> {};

TEST_P(OfferedSaveTest, OnlyAnInitialisedLocalSaveIsOfferedToTheSync) {
    if (GetParam().stored != nullptr) {
        // Stored before the first sync runs, because that sync decides what to offer from the save
        // it finds.
        Store(GetParam().stored);
    }
    FinishFirstSync();

    ASSERT_EQ(SyncCount(), 1u);
    if (GetParam().stored == nullptr) {
        EXPECT_FALSE(Platform::Engine::PlayerPrefs::HasKey("PlayerSave")) << "a sync must not create a save";
    }
    const auto& offered = online_->SyncCalls()[0].playerSave;
    EXPECT_EQ(offered.HasValue(), GetParam().offered);
    if (GetParam().offered) {
        EXPECT_EQ(ReadSave(offered.GetOrElse({}))->GeneralSave().GetOrElse(nullptr)->Coins(), 10);
    }
    // The start-up sync is given the default resolver; the manual one comes into play when the
    // user has changed.
    EXPECT_EQ(online_->SyncCalls()[0].conflictResolver, defaultResolver_.get());
}

// The HasInitialized flag decides, not the presence of data: the same 10 coins are held back
// without it and offered with it.
INSTANTIATE_TEST_SUITE_P(
    Saves, OfferedSaveTest,
    ::testing::Values(OfferedSaveCase{"None", nullptr, false}, OfferedSaveCase{"Empty", "{}", false},
                      OfferedSaveCase{"NotInitialised", R"({"generalSave":{"Coins":10}})", false},
                      OfferedSaveCase{"Initialised", R"({"generalSave":{"Coins":10,"HasInitialized":true}})",
                                      true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSaveControllerTest, ASecondSyncWaitsForTheOneInFlightThenRunsItsOwn) {
    online_->HoldNextSync();
    const auto first =
        Controller().SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken(), false);
    const auto second =
        Controller().SyncWithServerAndHandleConflicts(Platform::Async::CancellationToken(), false);
    host_.RunFrames(3);
    // The second call has been made but must not reach the server while the first is held.
    EXPECT_EQ(SyncCount(), 1u);

    online_->ReleaseHeldSync();
    host_.PumpUntilComplete(second);

    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // The second caller does not share the first one's result: after the release it makes a server
    // call of its own.
    EXPECT_EQ(SyncCount(), 2u);
}

TEST_F(GameSaveControllerTest, ReAuthenticationOfTheSameUserSyncsNothing) {
    FinishFirstSync();
    online_->SetReAuthenticateResult(OnlinePlay::AuthenticationResult::Success);

    const auto reAuthentication = Controller().ReAuthenticateAndHandleChangedUser({});
    host_.PumpUntilComplete(reAuthentication);

    EXPECT_EQ(online_->ReAuthenticateCount(), 1);
    // Still only the start-up sync: a plain Success means the user is the same, so there is no
    // other cloud save to compare with.
    EXPECT_EQ(SyncCount(), 1u);
    EXPECT_EQ(applicationContext_->RestartCount(), 0);
}

TEST_F(GameSaveControllerTest, AChangedUserWhoChoosesTheCloudSaveGetsItAndARestart) {
    Store(SaveText(10));
    FinishFirstSync();
    const std::string cloud = SaveText(500);
    online_->SetReAuthenticateResult(OnlinePlay::AuthenticationResult::UserChanged);
    online_->ConflictOnNextSync(cloud);
    manualResolver_->SetResult(OnlinePlay::GameSaveConflictResolverResult::Remote);

    const auto reAuthentication = Controller().ReAuthenticateAndHandleChangedUser({});
    host_.RunFrame();

    // A conflict after a user change goes to the manual resolver and must not be settled by the
    // default one. The resolver is handed the local save, here the one with 10 coins.
    ASSERT_EQ(manualResolver_->Conflicts().size(), 1u);
    EXPECT_TRUE(defaultResolver_->Conflicts().empty());
    EXPECT_EQ(ReadSave(manualResolver_->Conflicts()[0].localSave)->GeneralSave().GetOrElse(nullptr)->Coins(),
              10);
    // Choosing the remote save restarts the game, so the re-authentication ends cancelled, just as
    // a sync that restarts does.
    EXPECT_TRUE(reAuthentication.IsCanceled());
    EXPECT_EQ(StoredText(), cloud);
    EXPECT_EQ(applicationContext_->RestartCount(), 1);
}

TEST_F(GameSaveControllerTest, AnUnreadableSaveIsKeptAsideBeforeTheEmptyDocumentReplacesIt) {
    // The text breaks off before both closing braces, so it cannot be parsed.
    Store(R"({"generalSave":{"Coins":12)");

    (void)Controller().GetReadOnlySave();

    // The raw text is copied unchanged to a second key. Without that copy, storing the empty
    // document under the main key would destroy the player's only data.
    EXPECT_EQ(Platform::Engine::PlayerPrefs::GetString("PlayerSave.unreadable"),
              R"({"generalSave":{"Coins":12)");
    EXPECT_EQ(StoredText(), "{}");
    EXPECT_EQ(logs_->Count(LogType::Warning, "PlayerSave.unreadable"), 1);
    EXPECT_FALSE(Platform::Engine::PlayerPrefs::Store().HasUnsavedChanges());
}

TEST_F(GameSaveControllerTest, APauseWritesAChangeAtOnceWhileAnUploadIsHeld) {
    StartRunningGame();
    online_->HoldNextSync();
    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(6000);
    ASSERT_TRUE(online_->HasHeldSync());

    Controller().ModifySave(AddCoinsCommand(2));
    // No frame runs after the pause, so the write has to happen inside the handler. Unlike a
    // forced Save, it does not wait for the held upload; the stored 3 coins are 1 from the first
    // change and 2 from this one.
    events_->Pause();

    EXPECT_EQ(ReadSave(StoredText())->GeneralSave().GetOrElse(nullptr)->Coins(), 3);
    EXPECT_FALSE(Platform::Engine::PlayerPrefs::Store().HasUnsavedChanges());
}

TEST_F(GameSaveControllerTest, QuitWritesAtOnceAndUploads) {
    StartRunningGame();
    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(6000);  // the first upload of the process is done
    ASSERT_EQ(SyncCount(), 2u);
    Controller().ModifySave(AddCoinsCommand(3));

    // An upload has just been made, so an unforced save would stay local here. The third sync
    // shows that quitting forces one, and the stored 4 coins (1 + 3) show that the pending change
    // was not left to its delay.
    events_->Quit();

    EXPECT_EQ(ReadSave(StoredText())->GeneralSave().GetOrElse(nullptr)->Coins(), 4);
    EXPECT_EQ(SyncCount(), 3u) << "the forced upload starts within the quit handler";
}

TEST_F(GameSaveControllerTest, ResumingForcesASave) {
    StartRunningGame();

    // No command has run, so the write and the upload below come from the resume alone.
    events_->Resume();
    host_.RunFrame();

    EXPECT_EQ(Writes().size(), 1u);
    EXPECT_EQ(SyncCount(), 2u);
}

// A cloud answer that cannot serve as a save document.
struct UnusableCloudCase {
    const char* name;
    const char* cloud;
};

class UnusableCloudSaveTest : public GameSaveControllerFixture,
                              public ::testing::WithParamInterface<UnusableCloudCase> {};

TEST_P(UnusableCloudSaveTest, KeepsTheLocalSaveAndDoesNotRestart) {
    Store(SaveText(10));
    online_->AnswerNextSync(std::string(GetParam().cloud));

    FinishFirstSync();
    Controller().SetIsSaveAllowed(true);
    // The same text is given twice, first to the start-up sync and now to an upload, because the
    // two handle a winning cloud save differently. One logged exception from each makes the 2
    // expected below.
    online_->AnswerNextSync(std::string(GetParam().cloud));
    Controller().Save(true);
    host_.RunFrame();

    EXPECT_EQ(ReadSave(StoredText())->GeneralSave().GetOrElse(nullptr)->Coins(), 10);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(applicationContext_->RestartCount(), 0);
    EXPECT_EQ(logs_->Count(LogType::Exception, "cloud save"), 2);
}

// "[1]" is well-formed JSON with the wrong root, so a check for parse errors alone would let it
// replace the player's save.
INSTANTIATE_TEST_SUITE_P(Texts, UnusableCloudSaveTest,
                         ::testing::Values(UnusableCloudCase{"Malformed", "{"},
                                           UnusableCloudCase{"Blank", "  "},
                                           UnusableCloudCase{"NotAnObject", "[1]"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSaveControllerTest, CancellingTheApplicationEndsAPendingDelayWithoutWriting) {
    StartRunningGame();
    Controller().ModifySave(AddCoinsCommand(1));
    host_.RunFor(1000);

    // Cancelled 1000 ms into the delay; the 6000 ms that follow run past the moment the write was
    // due. Cancelling drops the request, whereas a forced save releases it to write.
    applicationToken_.Cancel();
    host_.RunFor(6000);

    EXPECT_TRUE(Writes().empty());
}

TEST_F(GameSaveControllerTest, TheAutomationSaveDumpShowsTheLiveDocumentNotTheLastWrite) {
    StartRunningGame();
    Controller().ModifySave(AddCoinsCommand(9));  // still waiting for its write
    const auto* dump = Platform::Automation::CommandRegistry::Global().Find("dump-save");
    ASSERT_NE(dump, nullptr);
    std::string error;
    // Two forms of the command: without an argument it prints the document, with a path it writes
    // a file. The path is relative and is found under baseDir, the test's own folder.
    const auto script =
        Platform::Automation::Script::Parse("dump-save\ndump-save out/save.json\n", "dump", error);
    ASSERT_TRUE(script.has_value()) << error;
    Platform::Automation::ScriptContext::Options options;
    options.baseDir = folder_.Path();
    Platform::Automation::ScriptContext context(*script, options, {});

    ::testing::internal::CaptureStdout();
    const auto printed = dump->handler(context, script->Lines()[0]);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const auto written = dump->handler(context, script->Lines()[1]);

    ASSERT_TRUE(printed.IsCompletedSuccessfully());
    ASSERT_TRUE(written.IsCompletedSuccessfully());
    EXPECT_EQ(ReadSave(out)->GeneralSave().GetOrElse(nullptr)->Coins(), 9);
    std::ifstream file(folder_.Path() / "out" / "save.json");
    std::stringstream contents;
    contents << file.rdbuf();
    // The file and the printed text must match to the last character, line ends included.
    EXPECT_EQ(contents.str(), out);
    // Dumping does not count as a save: the change is still waiting for its own write.
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::Tests
