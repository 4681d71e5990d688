/*
 * Tests reading and writing of files, the path rules that keep names inside their folder, and the
 * lookup of resources. Synchronous calls return a result that converts to bool and carries an
 * error text, while asynchronous ones return a task that completes only as frames run. The fixture
 * supplies a data folder for writes and a content folder for shipped files, and the tests prepare
 * or inspect these directly with the standard library.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Platform/Async/Scheduler.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Resources.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;

// Reads the bytes without going through Files, so a check of a write does not depend on the reader
// under test. Binary mode keeps line endings as they are.
std::string ReadRaw(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FilesTest : public Platform::Testing::EngineFixture {
protected:
    // Alternates between waiting for posted work and running a frame, because the task completes
    // on the main thread. With 200 rounds of at most 20 ms, the waits add up to about 4 seconds
    // before the assertion fails.
    template <class T>
    void AwaitCompletion(const Platform::Async::Task<T>& task) {
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) {
            Platform::Async::Scheduler::Main().WaitForPosted(std::chrono::milliseconds(20));
            RunFrame();
        }
        ASSERT_TRUE(task.IsCompleted());
    }
};

TEST_F(FilesTest, AtomicWriteOverALongerFileLeavesNoOldBytesAndNoTemporaryFiles) {
    const auto file = DataDir() / "save.json";
    ASSERT_TRUE(Files::WriteAllText(file, std::string(5000, 'x')));
    // Two bytes replace 5000, so any leftover of the longer text would show in the comparison
    // below.
    ASSERT_TRUE(Files::WriteAllText(file, "{}"));
    EXPECT_EQ(ReadRaw(file), "{}");
    for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(FilesTest, WritesCreateMissingFoldersAndKeepUtf8) {
    const std::string text = "Äpfel • 🍎";
    ASSERT_TRUE(Files::WritePersistent("configs/cache/game.json", text));
    const FileReadResult read = Files::ReadPersistent("configs/cache/game.json");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.text, text);
}

TEST_F(FilesTest, FailedWriteReportsAnErrorAndLeavesWhatWasThere) {
    // A folder in the way cannot be replaced by a file.
    const auto target = DataDir() / "kept";
    // This write creates the folder "kept" as the parent of its file, and that folder then blocks
    // the write to the same path.
    ASSERT_TRUE(Files::WriteAllText(target / "inside.txt", "old"));
    const FileWriteResult result = Files::WriteAllText(target, "new");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("kept"), std::string::npos);
    EXPECT_EQ(ReadRaw(target / "inside.txt"), "old");
    for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST(PathsTest, RelativePathsCannotLeaveTheirFolder) {
    const std::filesystem::path base = "/data/quillmoor";
    struct Case {
        const char* relative;
        const char* expected;  // null: refused
    };
    // Dots that stay inside are folded away, as in "a/./b.txt". Refused are absolute paths, paths
    // that climb out, and those that name the base folder itself: "a/..", "." and the empty path.
    for (const Case& c :
         {Case{"save.json", "/data/quillmoor/save.json"}, Case{"a/./b.txt", "/data/quillmoor/a/b.txt"},
          Case{"../x", nullptr}, Case{"a/../../x", nullptr}, Case{"a/..", nullptr}, Case{"/etc/x", nullptr},
          Case{"", nullptr}, Case{".", nullptr}}) {
        const auto resolved = Paths::ResolveUnder(base, c.relative);
        if (c.expected == nullptr) {
            EXPECT_FALSE(resolved.has_value()) << c.relative;
        } else {
            ASSERT_TRUE(resolved.has_value()) << c.relative;
            EXPECT_EQ(resolved->string(), c.expected);
        }
    }
}

TEST_F(FilesTest, EscapingPathsAreRefusedForContentAndData) {
    EXPECT_FALSE(Files::ReadStreamingAsset("../prefs.db"));
    EXPECT_FALSE(Files::ReadStreamingAsset("/etc/passwd"));
    EXPECT_FALSE(Files::WritePersistent("../outside.txt", "x"));
    // Beyond the failed result, nothing may have been created next to the data folder.
    EXPECT_FALSE(std::filesystem::exists(DataDir().parent_path() / "outside.txt"));
    EXPECT_FALSE(Resources::LoadText("../../etc/passwd").has_value());
}

TEST_F(FilesTest, MissingStreamingAssetIsAFailureSyncAndAsync) {
    const FileReadResult sync = Files::ReadStreamingAsset("build-info.json");
    EXPECT_FALSE(sync.ok);
    EXPECT_TRUE(sync.text.empty());
    EXPECT_NE(sync.error.find("build-info.json"), std::string::npos);

    auto async = Files::ReadStreamingAssetAsync("build-info.json");
    AwaitCompletion(async);
    EXPECT_TRUE(async.IsFaulted());
    // The task keeps the failure, and asking for its result throws it.
    EXPECT_THROW(async.Result(), FileException);
}

TEST_F(FilesTest, StreamingAssetsReadWholeWithoutAByteOrderMark) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the read begins. The three bytes in front are the UTF-8 byte order mark, which must not
    // become part of the first column name.
    std::ofstream(ContentDir() / "localization.csv", std::ios::binary) << "\xEF\xBB\xBFKey,English\n";
    auto async = Files::ReadStreamingAssetAsync("localization.csv");
    EXPECT_FALSE(async.IsCompleted());  // completes on the main thread at a later frame
    AwaitCompletion(async);
    EXPECT_EQ(async.Result(), "Key,English\n");
    EXPECT_EQ(Application::streamingAssetsPath(), ContentDir());
}

TEST_F(FilesTest, ResourcesPreferRegisteredTextsThenContentFiles) {
    std::filesystem::create_directories(ContentDir() / "Resources" / "Migration");
    std::ofstream(ContentDir() / "Resources" / "Migration" / "Lookup.json") << R"({"a":"b"})";
    // Resource names carry no extension: "Migration/Lookup" finds Lookup.json below the Resources
    // folder.
    EXPECT_EQ(Resources::LoadText("Migration/Lookup"), R"({"a":"b"})");
    // From here on the registered text hides the file, which is still there.
    Resources::RegisterText("Migration/Lookup", "{}");
    EXPECT_EQ(Resources::LoadText("Migration/Lookup"), "{}");
    EXPECT_FALSE(Resources::LoadText("Migration/Missing").has_value());
    // Registrations belong to no test object, so they are dropped here to keep them out of later
    // tests.
    Resources::Clear();
}

TEST_F(FilesTest, TypedAssetsAreMadeOnceAndSharedPerType) {
    struct Catalog {
        int entries = 3;
    };
    int made = 0;
    // The factory refers to a local counter, so the registration must be cleared before the test
    // returns.
    Resources::RegisterAsset<Catalog>("SpriteCatalogs/Icons", [&] {
        ++made;
        return std::make_shared<Catalog>();
    });
    auto first = Resources::Load<Catalog>("SpriteCatalogs/Icons");
    auto second = Resources::Load<Catalog>("SpriteCatalogs/Icons");
    ASSERT_NE(first, nullptr);
    // Both loads give the same object, and the factory ran once for the two of them.
    EXPECT_EQ(first, second);
    EXPECT_EQ(made, 1);
    // Asking for a registered name as another type gives null, not a converted object.
    EXPECT_EQ(Resources::Load<int>("SpriteCatalogs/Icons"), nullptr);  // wrong type
    Resources::Clear();
}

}  // namespace
