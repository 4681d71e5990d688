/*
 * Checks preferences both through the static PlayerPrefs calls of a running application and
 * through a PlayerPrefsStore opened directly on a file. Changes stay in memory until Save or a
 * clean shutdown writes them, so tests restart the application to read from disk. The crash tests
 * run a store in a child process and end it with SIGKILL, which lets no destructor run. What the
 * parent then reads must be one complete save.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;
using Platform::Testing::TempFolder;

class PlayerPrefsTest : public Platform::Testing::EngineFixture {
protected:
    std::filesystem::path PrefsFile() const { return DataDir() / PlayerPrefs::kFileName; }
};

TEST_F(PlayerPrefsTest, ValuesKeepTheirTypeAndMismatchesReadAsTheDefault) {
    PlayerPrefs::SetInt("coins", 120);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Ada");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 120);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    // A value is not converted between types: "name" holds a string, so asking for an int gives
    // the caller's default, the same as for a key that was never set.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("coins", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("gdprcompliance", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");

    PlayerPrefs::DeleteKey("coins");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlayerPrefsTest, SavedValuesSurviveANewProcessAndUnsavedOnesSurviveACleanQuit) {
    PlayerPrefs::SetString("saved", "yes");
    ASSERT_TRUE(PlayerPrefs::Save());
    // No Save follows, so the value reaches the file only through the shutdown inside the restart.
    PlayerPrefs::SetInt("unsaved", 3);
    RestartApplication();  // a clean quit in between
    EXPECT_EQ(PlayerPrefs::GetString("saved"), "yes");
    EXPECT_EQ(PlayerPrefs::GetInt("unsaved"), 3);
}

TEST_F(PlayerPrefsTest, DeletionsAreSavedToo) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteAll();
    // Set after DeleteAll, so the save has to respect the order of changes: a and b go, and c must
    // not be swept away with them.
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    RestartApplication();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(PlayerPrefsTest, KeysAndValuesWithQuotesSemicolonsAndOtherScriptsRoundTrip) {
    // The text with the null byte is given its length, 3 + 1 + 6 = 10, since building it from the
    // bare literal would stop at "nul".
    const std::vector<std::string> texts = {
        "it's",  "say \"hi\"", "x'); DROP TABLE prefs; --",
        "a;b;c", "ключ ✓ 鍵",  std::string("nul\0inside", 10),
        "",
    };
    for (const std::string& text : texts) {
        PlayerPrefs::SetString(text, text + "|value");
    }
    ASSERT_TRUE(PlayerPrefs::Save());
    RestartApplication();
    // Reading starts after all keys are written and reloaded, so two keys that got mixed up or cut
    // short would show as a wrong value.
    for (const std::string& text : texts) {
        EXPECT_EQ(PlayerPrefs::GetString(text), text + "|value") << text;
    }
}

TEST_F(PlayerPrefsTest, CorruptDatabaseIsMovedAsideAndTheGameStartsWithFreshPreferences) {
    // Stopped first, so the shutdown save cannot overwrite the garbage written next.
    StopApplication();
    {
        std::ofstream garbage(PrefsFile(), std::ios::binary);
        garbage << std::string(8192, '\x5a') << "this is not a database";
    }
    RestartApplication();
    EXPECT_GE(Logs().Count(LogType::Error, "moved to"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    PlayerPrefs::SetInt("fresh", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Store().MovedAsideTo().has_value());
    EXPECT_TRUE(std::filesystem::exists(*PlayerPrefs::Store().MovedAsideTo()));

    // This second restart shows that the replacement is a real file on disk and not just values
    // held in memory.
    RestartApplication();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

TEST(PlayerPrefsStoreTest, AnUnwritableLocationKeepsValuesInMemoryAndReportsSaveFailure) {
    TempFolder folder;
    const std::filesystem::path blocker = folder.Path() / "file";
    // A regular file where a folder is needed blocks the path even for root, whom permission bits
    // would not stop.
    std::ofstream(blocker) << "x";
    PlayerPrefsStore store(blocker / "prefs.db");  // its folder is a file
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("k", 1);
    EXPECT_EQ(store.GetInt("k", 0), 1);
    EXPECT_FALSE(store.Save());
}

// Runs `body` in a child process; the body ends by killing itself while its objects are alive.
template <class F>
void InChildKilled(F body) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        // Reached only if the body returns. The child then exits normally, WIFSIGNALED is false in
        // the parent, and the test fails. _exit also keeps the child from running the parent's
        // exit handlers.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(PlayerPrefsStoreTest, KillBetweenSetAndSaveLeavesThePreviousValue) {
    TempFolder folder;
    const auto file = folder.Path() / "prefs.db";
    InChildKilled([&] {
        PlayerPrefsStore store(file);
        store.SetString("k", "old");
        store.Save();
        store.SetString("k", "new");
        raise(SIGKILL);  // before the store could save on destruction
    });
    PlayerPrefsStore reopened(file);
    EXPECT_EQ(reopened.GetString("k", ""), "old");
}

TEST(PlayerPrefsStoreTest, KillDuringSavesNeverLeavesATornValue) {
    TempFolder folder;
    const auto file = folder.Path() / "prefs.db";
    // The pipe lets the child report that some saves are complete, so the parent does not kill it
    // too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        PlayerPrefsStore store(file);
        for (int round = 0;; ++round) {
            // Two keys written in one save must always agree.
            store.SetInt("round", round);
            // The letter follows from the round, so the pair can be checked later: round 3 gives
            // 'd', and round 30 gives 30 % 26 = 4, 'e'. The large value makes each save long
            // enough to be interrupted.
            store.SetString("blob", std::string(200000, static_cast<char>('a' + round % 26)));
            store.Save();
            if (round == 3) {
                const char byte = 1;
                (void)write(ready[1], &byte, 1);
            }
        }
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // The child keeps saving during this pause, so the kill lands at an arbitrary point of some
    // later round.
    std::this_thread::sleep_for(std::chrono::milliseconds(37));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);

    PlayerPrefsStore reopened(file);
    const int round = reopened.GetInt("round", -1);
    const std::string blob = reopened.GetString("blob", "");
    // The byte was sent after round 3 was saved, so an older round would mean a completed save was
    // lost.
    ASSERT_GE(round, 3);
    EXPECT_EQ(blob, std::string(200000, static_cast<char>('a' + round % 26)));
}

}  // namespace
