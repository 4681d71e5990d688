/*
 * Runs PlayerPrefsStore against storage that fails in chosen ways and checks that the player's
 * last save survives. The usual path is to seed a healthy file, put the fault layer over its
 * folder, change and save values, then heal and retry or reopen with a fresh store. Only a damaged
 * file may be moved aside; after other failures the file's bytes stay as they were and the change
 * waits in memory. StorageHealth and the log handler outlive a single store, so the fixture resets
 * both around each test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Platform/Engine/StorageHealth.h"
#include "Support/EngineFixture.h"
#include "Support/FaultInjectingVfs.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::FaultInjectingVfs;
using Platform::Testing::LogCapture;
using Platform::Testing::TempFolder;

// Looks at the folder itself, not its subfolders, and finds the marker anywhere in a name, so the
// rest of the chosen name does not matter.
int MovedAsideCount(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            ++count;
        }
    }
    return count;
}

class PlayerPrefsFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old handler has to be fetched before the capture replaces it, or TearDown would have
        // nothing to restore.
        previous_ = Debug::GetLogHandler();
        Debug::SetLogHandler(logs_);
        // A failure recorded by an earlier test would otherwise still count as failing here.
        StorageHealth::Reset();
    }
    void TearDown() override {
        StorageHealth::Reset();
        Debug::SetLogHandler(previous_);
    }

    [[nodiscard]] std::filesystem::path File() const { return folder_.Path() / "prefs.db"; }

    // A returning player's preferences, written and closed by a healthy store.
    void SeedPreviousSave() {
        // The store is local, so the file is closed again before a test adds faults or opens it
        // another way.
        PlayerPrefsStore store(File());
        store.SetString("PlayerSave", "previous");
        store.SetInt("Level", 7);
        ASSERT_TRUE(store.Save());
    }

    TempFolder folder_;
    std::shared_ptr<LogCapture> logs_ = std::make_shared<LogCapture>();
    std::shared_ptr<IEngineLogHandler> previous_;
};

// An older release kept the file in write-ahead-log mode; opening it then needs room beside it.
void ConvertToWriteAheadLog(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // SQLite records this mode in the database file, so it still applies to the store that opens
    // the file after this connection has closed.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(PlayerPrefsFaultTest, OnlyADamagedFileIsMovedAsideAndEveryOtherFailureKeepsThePreviousSave) {
    enum class When { BeforeOpen, AfterOpen };
    // The damaged flag turns most expectations around: a damaged file is replaced and saving
    // works, while the other cases keep the file and the save fails. opensForWriting is what
    // IsPersistent reports right after opening.
    struct Case {
        const char* name;
        When when;
        // A plain function pointer takes only lambdas without captures, so a case gets everything
        // it needs through these two parameters.
        void (*spoil)(FaultInjectingVfs& vfs, const std::filesystem::path& file);
        bool damaged;
        bool opensForWriting;
    };
    const Case cases[] = {
        // Reading a rollback-journal file needs no room, so it still opens; its first write fails.
        {"full at open", When::BeforeOpen,
         [](FaultInjectingVfs& vfs, const std::filesystem::path&) { vfs.FailWritesAfter(0); }, false, true},
        {"full at open, older write-ahead-log file", When::BeforeOpen,
         [](FaultInjectingVfs& vfs, const std::filesystem::path& file) {
             // Converting the file has to write to it, so writes may fail only after the
             // conversion is done.
             vfs.Heal();
             ConvertToWriteAheadLog(file);
             vfs.FailWritesAfter(0);
         },
         false, false},
        {"full at the first write", When::AfterOpen,
         [](FaultInjectingVfs& vfs, const std::filesystem::path&) { vfs.FailWritesAfter(0); }, false, true},
        {"full halfway through the write", When::AfterOpen,
         [](FaultInjectingVfs& vfs, const std::filesystem::path&) { vfs.FailWritesAfter(9000); }, false,
         true},
        {"I/O error on sync", When::AfterOpen,
         [](FaultInjectingVfs& vfs, const std::filesystem::path&) { vfs.FailSync(1); }, false, true},
        {"read-only folder", When::BeforeOpen,
         [](FaultInjectingVfs& vfs, const std::filesystem::path&) { vfs.MakeFolderReadOnly(); }, false,
         false},
        {"random bytes", When::BeforeOpen,
         [](FaultInjectingVfs&, const std::filesystem::path& file) {
             FaultInjectingVfs::WriteRandomBytes(file);
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, since a file moved aside by an earlier case would
        // be counted again. Seeding comes last, after the log and the health state are cleared.
        std::filesystem::remove_all(folder_.Path());
        std::filesystem::create_directories(folder_.Path());
        logs_->Clear();
        StorageHealth::Reset();
        SeedPreviousSave();
        {
            FaultInjectingVfs vfs(folder_.Path());
            std::string before;
            {
                // The store is destroyed before the fault layer, so a save attempted on
                // destruction still meets the fault and cannot slip through before the bytes are
                // compared.
                std::unique_ptr<PlayerPrefsStore> store;
                if (c.when == When::BeforeOpen) {
                    c.spoil(vfs, File());
                    // Taken after spoiling, because a case may rewrite the file itself, as the
                    // write-ahead-log one does, and before the store has a chance to touch it.
                    before = FaultInjectingVfs::ReadBytes(File());
                    store = std::make_unique<PlayerPrefsStore>(File());
                } else {
                    before = FaultInjectingVfs::ReadBytes(File());
                    store = std::make_unique<PlayerPrefsStore>(File());
                    c.spoil(vfs, File());
                }
                EXPECT_EQ(store->IsPersistent(), c.opensForWriting);
                // A store that cannot write must still read: the read-only folder case gives
                // "previous" and 7 although IsPersistent is false. Only the damaged file falls
                // back to the defaults.
                EXPECT_EQ(store->GetString("PlayerSave", ""), c.damaged ? "" : "previous");
                EXPECT_EQ(store->GetInt("Level", 0), c.damaged ? 0 : 7);
                // At 20000 characters the value is larger than the 9000 allowed in the halfway
                // case, so that save breaks off after it has begun.
                store->SetString("PlayerSave", std::string(20000, 'n'));
                EXPECT_EQ(store->Save(), c.damaged);
                EXPECT_EQ(StorageHealth::IsFailing(), !c.damaged);
                EXPECT_EQ(store->HasUnsavedChanges(), !c.damaged);
            }
            EXPECT_EQ(MovedAsideCount(folder_.Path()), c.damaged ? 1 : 0);
            if (!c.damaged) {
                // Comparing inside EXPECT_TRUE keeps a failure from printing both whole database
                // files.
                EXPECT_TRUE(FaultInjectingVfs::ReadBytes(File()) == before) << "the file changed";
            }
        }
        // Opened once the fault layer is gone, so this reads what truly reached the disk: the old
        // save, or the 20000 characters when a fresh file replaced the damaged one.
        PlayerPrefsStore reopened(File());
        EXPECT_TRUE(reopened.GetString("PlayerSave", "") ==
                    (c.damaged ? std::string(20000, 'n') : "previous"));
        EXPECT_EQ(logs_->Count(LogType::Error, "moved to"), c.damaged ? 1 : 0);
    }
}

TEST_F(PlayerPrefsFaultTest, AFileThatCannotBeOpenedAtAllIsNeverWrittenOverInThatRun) {
    SeedPreviousSave();
    const std::string before = FaultInjectingVfs::ReadBytes(File());
    FaultInjectingVfs vfs(folder_.Path());
    // Set before the store is built, so its very first open fails and it never learns what the
    // file holds.
    vfs.FailOpens();
    PlayerPrefsStore store(File());
    EXPECT_FALSE(store.HasReadTheFile());
    EXPECT_EQ(StorageHealth::Failure(), StorageFailure::NotWritable);

    vfs.Heal();
    // The game knows nothing of the save it could not read; a fresh one must not replace it.
    store.SetString("PlayerSave", "fresh");
    // The device works again, yet the save is still refused: HasReadTheFile was false, and writing
    // now would replace a save the store never saw. The retry below is held to the same rule.
    EXPECT_FALSE(store.Save());
    store.RetryPendingWrites();
    EXPECT_TRUE(StorageHealth::IsFailing());
    EXPECT_EQ(FaultInjectingVfs::ReadBytes(File()), before);
    EXPECT_EQ(MovedAsideCount(folder_.Path()), 0);
}

TEST_F(PlayerPrefsFaultTest, ALockHeldElsewhereLeavesTheFileWhereItIs) {
    SeedPreviousSave();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // With a rollback journal an exclusive transaction shuts out readers as well as writers, so
    // the store cannot even read while it is held.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        PlayerPrefsStore store(File());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(StorageHealth::IsFailing());
    }
    // The store is already gone, so it gets no chance to write after the lock is released.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(MovedAsideCount(folder_.Path()), 0);
    EXPECT_EQ(PlayerPrefsStore(File()).GetString("PlayerSave", ""), "previous");
}

TEST_F(PlayerPrefsFaultTest, WritesThatFailStayPendingAndTheNewestStateIsWrittenOnceWhenTheDeviceAllows) {
    SeedPreviousSave();
    FaultInjectingVfs vfs(folder_.Path());
    PlayerPrefsStore store(File());
    vfs.FailWritesAfter(0);
    // Runs from 80 down to 57, which makes 24 failed saves of the same two keys. Only the last
    // pair, 57 and "energy 57", should reach the file.
    for (int energy = 80; energy > 56; --energy) {
        store.SetInt("Energy", energy);
        store.SetString("PlayerSave", "energy " + std::to_string(energy));
        EXPECT_FALSE(store.Save());
    }
    // A deletion must wait like a changed value; if it were lost, Level would still be 7 after
    // reopening.
    store.DeleteKey("Level");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(StorageHealth::Failure(), StorageFailure::Full);
    const uint32_t writesBefore = FaultInjectingVfs::ChangeCounter(File());

    vfs.Heal();
    store.RetryPendingWrites();
    EXPECT_FALSE(StorageHealth::IsFailing());
    EXPECT_FALSE(store.HasUnsavedChanges());
    // One step of the counter means that the newest values and the deletion went out in a single
    // write, not as a replay of the 25 failed saves.
    EXPECT_EQ(FaultInjectingVfs::ChangeCounter(File()), writesBefore + 1);

    PlayerPrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("Energy", 0), 57);
    EXPECT_EQ(reopened.GetString("PlayerSave", ""), "energy 57");
    EXPECT_FALSE(reopened.HasKey("Level"));
    // 25 saves failed but one error is logged: the report marks the change from working to
    // failing, not each attempt.
    EXPECT_EQ(logs_->Count(LogType::Error), 1);
    EXPECT_EQ(logs_->Count(LogType::Error, "Progress cannot be saved"), 1);
    EXPECT_EQ(logs_->Count(LogType::Log, "Progress is saved again"), 1);
}

TEST_F(PlayerPrefsFaultTest, AStoreThatFellBackToMemoryOpensItsFileAgainOnTheRetry) {
    SeedPreviousSave();
    FaultInjectingVfs vfs(folder_.Path());
    vfs.MakeFolderReadOnly();
    PlayerPrefsStore store(File());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(StorageHealth::Failure(), StorageFailure::NotWritable);
    // The change is made while the store lives in memory. The retry must add it to the file
    // without losing PlayerSave, which was not touched.
    store.SetInt("Level", 8);

    vfs.Heal();
    store.RetryPendingWrites();
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(StorageHealth::IsFailing());
    PlayerPrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("Level", 0), 8);
    EXPECT_EQ(reopened.GetString("PlayerSave", ""), "previous");
}

}  // namespace
}  // namespace Platform::Engine
