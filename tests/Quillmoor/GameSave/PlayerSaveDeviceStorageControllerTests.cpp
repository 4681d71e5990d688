/*
 * Tests the controller that keeps a PlayerSave as text under the key "PlayerSave" in PlayerPrefs.
 * The fixture opens a preferences file in a temporary folder and captures the log, so a test can
 * compare the stored text, the document handed out and the number of log entries. The controller
 * also holds a document in memory between calls, which can differ from the stored text. The last
 * test forks a writer process, kills it and checks from the parent that the save still reads.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/Serialization/PlayerSaveDeviceStorageController.h"
#include "SaveTestSupport.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::GameSave::Tests {
namespace {

using Platform::Engine::LogType;
using Platform::Engine::PlayerPrefs;
using Serialization::PlayerSaveDeviceStorageController;

class PlayerSaveDeviceStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Open(folder_.Path() / "prefs.db");
        previousLogHandler_ = Platform::Engine::Debug::GetLogHandler();
        Platform::Engine::Debug::SetLogHandler(logs_);
    }
    // TearDown runs before the members are destroyed, so the database is closed before folder_
    // goes away. The log handler is global and has to be put back for later tests.
    void TearDown() override {
        Platform::Engine::Debug::SetLogHandler(previousLogHandler_);
        PlayerPrefs::Close();
    }

    static void Store(const std::string& text) {
        PlayerPrefs::SetString("PlayerSave", text);
        PlayerPrefs::Save();
    }

    Platform::Testing::TempFolder folder_;
    std::shared_ptr<Platform::Testing::LogCapture> logs_ = std::make_shared<Platform::Testing::LogCapture>();
    // Built with the fixture, before SetUp opens PlayerPrefs, so its construction can't depend on
    // an open store.
    PlayerSaveDeviceStorageController storage_;

private:
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previousLogHandler_;
};

struct StoredCase {
    const char* name;
    const char* stored;  // nullptr: no key
    bool hasSave;
    bool reads;
    int exceptionsPerRead;
};

class StoredTextTest : public PlayerSaveDeviceStorageTest,
                       public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredTextTest, ReadsWhatIsStoredAndKeepsWhatDoesNotRead) {
    if (GetParam().stored != nullptr) {
        Store(GetParam().stored);
    }

    EXPECT_EQ(storage_.HasPlayerSave(), GetParam().hasSave);
    EXPECT_EQ(storage_.GetPlayerSave().HasValue(), GetParam().reads);
    EXPECT_EQ(storage_.GetPlayerSave().HasValue(), GetParam().reads) << "a failed read is tried again";

    // Two reads were made, so malformed text with one exception per read gives 2. If the failure
    // were remembered, only 1 would be logged.
    EXPECT_EQ(logs_->Count(LogType::Exception), 2 * GetParam().exceptionsPerRead);
    EXPECT_EQ(logs_->Count(LogType::Warning), 0);
    if (GetParam().stored != nullptr) {
        EXPECT_EQ(PlayerPrefs::GetString("PlayerSave"), GetParam().stored) << "reading never rewrites";
    }
}

// HasPlayerSave goes by the key, so even empty text counts as present. Empty text and spaces give
// no save and no exception, while malformed text and a JSON null log one at each read.
INSTANTIATE_TEST_SUITE_P(Texts, StoredTextTest,
                         ::testing::Values(StoredCase{"NoKey", nullptr, false, false, 0},
                                           StoredCase{"Empty", "", true, false, 0},
                                           StoredCase{"Spaces", "   ", true, false, 0},
                                           StoredCase{"Malformed", R"({"generalSave":)", true, false, 1},
                                           StoredCase{"Null", "null", true, false, 1},
                                           StoredCase{"EmptyDocument", "{}", true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The controller hands back the same object, so the 40 coins set after the write show in the next
// read, but the stored text stays as it was at the write.
TEST_F(PlayerSaveDeviceStorageTest, AWrittenDocumentIsTheOneReadBackWithItsLaterChanges) {
    auto save = std::make_shared<PlayerSave>();
    save->SetGeneralSave(std::make_shared<GeneralSave>());
    storage_.SetPlayerSave(save);
    save->GeneralSave().GetOrElse(nullptr)->SetCoins(40);

    EXPECT_EQ(storage_.GetPlayerSave().GetOrElse(nullptr), save);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerSave"), R"({"generalSave":{}})") << "the text of the write";
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
}

// Writing text replaces the held document. The first read parses the new text, and the second
// returns the same pointer.
TEST_F(PlayerSaveDeviceStorageTest, AWrittenTextIsParsedOnceAtTheNextRead) {
    storage_.SetPlayerSave(std::make_shared<PlayerSave>());
    storage_.SetPlayerSave(std::string_view(R"({"generalSave":{"Coins":7}})"));
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());

    const auto first = storage_.GetPlayerSave().GetOrElse(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GeneralSave().GetOrElse(nullptr)->Coins(), 7);
    EXPECT_EQ(storage_.GetPlayerSave().GetOrElse(nullptr), first);
}

TEST_F(PlayerSaveDeviceStorageTest, RemovingForgetsTheDocumentAndTheKey) {
    storage_.SetPlayerSave(std::make_shared<PlayerSave>());

    storage_.RemoveSave();

    EXPECT_FALSE(storage_.HasPlayerSave());
    EXPECT_FALSE(storage_.GetPlayerSave().HasValue());
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
}

struct OverwriteCase {
    const char* name;
    bool withText;
};

class UnreadableOverwriteTest : public PlayerSaveDeviceStorageTest,
                                public ::testing::WithParamInterface<OverwriteCase> {};

// "many" isn't a number, so the read fails, and the old text has to be copied to its own key
// before a write replaces it. The second write must not repeat this, or the copy would hold the
// first write's text instead of the unreadable one.
TEST_P(UnreadableOverwriteTest, AnUnreadableSaveIsCopiedAsideBeforeAnyWriteReplacesIt) {
    const std::string unreadable = R"({"generalSave":{"Coins":"many"}})";
    Store(unreadable);
    ASSERT_FALSE(storage_.GetPlayerSave().HasValue());

    if (GetParam().withText) {
        storage_.SetPlayerSave(std::string_view("{}"));
    } else {
        storage_.SetPlayerSave(std::make_shared<PlayerSave>());
    }
    storage_.SetPlayerSave(std::string_view(R"({"generalSave":{"Coins":1}})"));

    EXPECT_EQ(PlayerPrefs::GetString("PlayerSave.unreadable"), unreadable);
    EXPECT_EQ(logs_->Count(LogType::Warning, "PlayerSave.unreadable"), 1) << "once, not at every write";
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(Writes, UnreadableOverwriteTest,
                         ::testing::Values(OverwriteCase{"Document", false}, OverwriteCase{"Text", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerSaveDeviceStorageTest, AReadableSaveIsNotCopiedAside) {
    Store(R"({"generalSave":{"Coins":3}})");
    ASSERT_TRUE(storage_.GetPlayerSave().HasValue());

    storage_.SetPlayerSave(std::make_shared<PlayerSave>());

    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerSave.unreadable"));
}

// A writer process killed at random moments must always leave a save that reads.
[[noreturn]] void WriteSavesUntilKilled(const std::filesystem::path& database, int readyPipe) {
    PlayerPrefs::Open(database);
    PlayerSaveDeviceStorageController storage;
    // Carries on from what the last writer left, so the count only grows.
    auto save = storage.GetPlayerSave().GetOrElse(nullptr);
    // The filler makes each written text larger than 256 KiB, which widens the time in which a
    // kill can land inside a write. The save is stored before the ready byte goes out, so the
    // parent can count on finding one.
    if (!save) {
        const std::string filler(256 * 1024, 'x');
        save = ReadSave(R"({"generalSave":{"HasInitialized":true},"filler":")" + filler + R"("})");
        storage.SetPlayerSave(save);
    }
    const auto general = save->GeneralSave().GetOrElse(nullptr);
    const char ready = 1;
    (void)!write(readyPipe, &ready, 1);
    // If the parent stops early on a failed assertion, it no longer kills the writer, and the
    // deadline ends the loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        general->SetCoins(general->Coins() + 1);
        storage.SetPlayerSave(save);
    }
    // _exit skips the exit handlers that the child inherited from the test process. A normal exit
    // also makes WIFSIGNALED false in the parent, which fails the test.
    _exit(3);
}

TEST(PlayerSaveCrashTest, ASaveWrittenInALoopAlwaysReadsAfterTheWriterIsKilled) {
    Platform::Testing::TempFolder folder;
    const auto database = folder.Path() / "prefs.db";
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> moment(0, 40);
    int lastCoins = -1;
    // PlayerPrefs is closed before fork so that the child doesn't inherit an open store. The loop
    // closes it again at the end of each round for the same reason.
    PlayerPrefs::Close();

    for (int round = 0; round < 20; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(ready[0]);
            WriteSavesUntilKilled(database, ready[1]);
        }
        // With its own write end closed, the parent's read returns 0 if the child dies before
        // sending the byte, instead of waiting forever.
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ASSERT_EQ(kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own in round " << round;

        PlayerPrefs::Open(database);
        PlayerSaveDeviceStorageController storage;
        const auto read = storage.GetPlayerSave().GetOrElse(nullptr);
        ASSERT_NE(read, nullptr) << "the save does not read after the kill in round " << round;
        const int coins = read->GeneralSave().GetOrElse(nullptr)->Coins();
        // Equal counts are allowed because the kill can come before the writer finishes a new
        // save. lastCoins starts at -1, below the count of 0 in the first save.
        EXPECT_GE(coins, lastCoins) << "a kill must not bring back an older save";
        lastCoins = coins;
        PlayerPrefs::Close();
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::Tests
