/*
 * Tests a store that keeps named values sealed in a data file with its key in a second file. Tests
 * open a store on a folder, disturb the files or the folder beneath it, and often use a second
 * store on the same path to see what is really on disk. Unusable content reads as empty with a
 * warning and is replaced by the next write. A place that cannot be read or written is left alone,
 * and the change stays pending until RetryPendingWrites succeeds.
 */
#include "Platform/Engine/ProtectedStore.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StorageHealth.h"
#include "Support/EngineFixture.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::LogCapture;
using Platform::Testing::TempFolder;

// Captures the log for each test but leaves StorageHealth alone, so the tests that look at it
// reset it themselves at both ends.
class ProtectedStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Debug::GetLogHandler();
        Debug::SetLogHandler(logs_);
    }
    void TearDown() override { Debug::SetLogHandler(previous_); }

    [[nodiscard]] std::filesystem::path DataFile() const {
        return folder_.Path() / ProtectedStore::DataFileName;
    }
    [[nodiscard]] std::filesystem::path KeyFile() const {
        return folder_.Path() / ProtectedStore::KeyFileName;
    }

    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // when the function returns.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    static unsigned Mode(const std::filesystem::path& file) {
        struct stat info {};
        // A function that returns a value cannot use ASSERT, so a failed stat is recorded and the
        // zeroed struct makes the result 0, which does not match the expected mode either.
        EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
        return info.st_mode & 0777;
    }

    TempFolder folder_;
    std::shared_ptr<LogCapture> logs_ = std::make_shared<LogCapture>();
    std::shared_ptr<IEngineLogHandler> previous_;
};

TEST_F(ProtectedStoreTest, ValuesSurviveANewStoreOnTheSameFolder) {
    // Five bytes including a null and 0xff, so a store that treated values as C strings or as
    // UTF-8 text would not give them back unchanged.
    const std::string binary("a\0b\xff\n", 5);
    {
        ProtectedStore store(folder_.Path() / "nested" / "data");
        // Neither folder exists yet. Reading finds nothing and, as the warning count at the end
        // shows, that is not treated as a damaged store; the first Set creates the folders.
        EXPECT_FALSE(store.Get("token").has_value());
        ASSERT_TRUE(store.Set("token", "first"));
        ASSERT_TRUE(store.Set("token", "second"));
        ASSERT_TRUE(store.Set("other", binary));
        ASSERT_TRUE(store.Set("empty", ""));
    }
    ProtectedStore reopened(folder_.Path() / "nested" / "data");
    EXPECT_EQ(reopened.Get("token"), "second");
    EXPECT_EQ(reopened.Get("other"), binary);
    EXPECT_EQ(reopened.Get("empty"), "");

    EXPECT_TRUE(reopened.Delete("token"));
    // Deleting a name that is not there counts as success, so callers need not check first.
    EXPECT_TRUE(reopened.Delete("never-there"));
    EXPECT_FALSE(ProtectedStore(folder_.Path() / "nested" / "data").Get("token").has_value());
    EXPECT_EQ(ProtectedStore(folder_.Path() / "nested" / "data").Get("other"), binary);
    EXPECT_EQ(logs_->Count(LogType::Warning), 0);
}

TEST_F(ProtectedStoreTest, FilesAreOwnerOnlyAndHoldNoValueInTheClear) {
    ProtectedStore store(folder_.Path());
    const std::string secret = "eyJhbGciOiJIUzI1NiJ9.session-token-in-the-clear";
    ASSERT_TRUE(store.Set("OnlinePlay.SessionToken", secret));

    EXPECT_EQ(Mode(DataFile()), 0600u);
    EXPECT_EQ(Mode(KeyFile()), 0600u);
    const std::string sealed = ReadBytes(DataFile());
    EXPECT_EQ(sealed.find(secret), std::string::npos);
    // The names are hidden too, not only the values.
    EXPECT_EQ(sealed.find("OnlinePlay.SessionToken"), std::string::npos);

    // A rewrite keeps the modes even over a file someone widened.
    ASSERT_EQ(::chmod(DataFile().c_str(), 0644), 0);
    ASSERT_TRUE(store.Set("OnlinePlay.SessionToken", "renewed"));
    EXPECT_EQ(Mode(DataFile()), 0600u);
    // No temporary file is left beside them.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        ++files;
    }
    // These are the data file and the key file; a temporary file left by either write would make
    // it three.
    EXPECT_EQ(files, 2);
}

TEST_F(ProtectedStoreTest, UnreadableStoresReadAsEmptyWithAWarningAndRecoverOnTheNextWrite) {
    struct Case {
        const char* name;
        void (*spoil)(const std::filesystem::path& data, const std::filesystem::path& key);
    };
    const Case cases[] = {
        {"flipped byte",
         [](const std::filesystem::path& data, const std::filesystem::path&) {
             std::string bytes = ReadBytes(data);
             // Flips the lowest bit of the middle byte. Such a small change must make the whole
             // store unreadable and not yield an altered value.
             bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
             WriteBytes(data, bytes);
         }},
        {"truncated", [](const std::filesystem::path& data,
                         const std::filesystem::path&) { WriteBytes(data, ReadBytes(data).substr(0, 10)); }},
        {"key missing", [](const std::filesystem::path&,
                           const std::filesystem::path& key) { std::filesystem::remove(key); }},
        {"other key", [](const std::filesystem::path&,
                         const std::filesystem::path& key) { WriteBytes(key, std::string(32, 'k')); }},
        {"short key",
         [](const std::filesystem::path&, const std::filesystem::path& key) { WriteBytes(key, "short"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs_->Clear();
        // Both files go, so a key spoiled by the previous case cannot affect this one.
        std::filesystem::remove(DataFile());
        std::filesystem::remove(KeyFile());
        ProtectedStore store(folder_.Path());
        ASSERT_TRUE(store.Set("token", "kept"));
        c.spoil(DataFile(), KeyFile());

        // The same store object wrote the value a moment ago, so returning nothing shows that it
        // reads the files again instead of answering from memory.
        EXPECT_FALSE(store.Get("token").has_value());
        EXPECT_GE(logs_->Count(LogType::Warning, "protected store"), 1);
        for (const auto& entry : logs_->Entries()) {
            // Warnings may describe the problem but must not carry a stored value.
            EXPECT_EQ(entry.message.find("kept"), std::string::npos);
        }

        ASSERT_TRUE(store.Set("token", "fresh"));
        // Read by a new store, so the write must have left a matching data file and key on disk,
        // even in the cases where the key was missing or too short.
        EXPECT_EQ(ProtectedStore(folder_.Path()).Get("token"), "fresh");
    }
}

TEST_F(ProtectedStoreTest, AWriteTheFolderRefusesIsKeptAndWrittenOnceTheFolderCanBeWritten) {
    StorageHealth::Reset();
    const auto blocker = folder_.Path() / "file-not-folder";
    WriteBytes(blocker, "x");
    ProtectedStore store(blocker / "data");
    EXPECT_FALSE(store.Set("token", "value"));
    EXPECT_TRUE(store.HasPendingWrites());
    // Set returned false, yet the value is not lost: reads are answered from the pending change
    // while the disk lacks it.
    EXPECT_EQ(store.Get("token"), "value");
    EXPECT_FALSE(std::filesystem::exists(blocker / "data"));
    EXPECT_EQ(StorageHealth::Failure(), StorageFailure::NotWritable);
    EXPECT_FALSE(store.Set("token", "newer"));
    // Two writes failed but one error is logged, since storage was already known to be failing at
    // the second.
    EXPECT_EQ(logs_->Count(LogType::Error), 1);

    // With the file gone, the retry can create the folder under the same path. Only the newest
    // pending value, "newer", should be written.
    std::filesystem::remove(blocker);
    store.RetryPendingWrites();
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_FALSE(StorageHealth::IsFailing());
    EXPECT_EQ(ProtectedStore(blocker / "data").Get("token"), "newer");
    EXPECT_EQ(logs_->Count(LogType::Log, "saved again"), 1);
    for (const auto& entry : logs_->Entries()) {
        EXPECT_EQ(entry.message.find("newer"), std::string::npos);
    }
    StorageHealth::Reset();
}

// An I/O error is not damage: the store that cannot be read is never written over, and a change waits.
TEST_F(ProtectedStoreTest, AStoreThatCannotBeReadIsNeverReplaced) {
    StorageHealth::Reset();
    {
        ProtectedStore first(folder_.Path());
        ASSERT_TRUE(first.Set("token", "kept"));
    }
    const std::string sealed = ReadBytes(DataFile());
    // The key file stays in place, so the data can be read again once it is moved back.
    std::filesystem::rename(DataFile(), folder_.Path() / "aside");
    std::filesystem::create_directory(DataFile());  // reading it fails with an I/O error
    ProtectedStore store(folder_.Path());
    // Saving one value means keeping the others in the file, and those cannot be read now. Writing
    // anyway would drop "token".
    EXPECT_FALSE(store.Set("other", "value"));
    EXPECT_TRUE(std::filesystem::is_directory(DataFile()));
    EXPECT_TRUE(StorageHealth::IsFailing());

    std::filesystem::remove(DataFile());
    std::filesystem::rename(folder_.Path() / "aside", DataFile());
    store.RetryPendingWrites();
    EXPECT_FALSE(StorageHealth::IsFailing());
    EXPECT_EQ(ProtectedStore(folder_.Path()).Get("token"), "kept");
    // The retry read the restored file and added the waiting change, so both values are present.
    EXPECT_EQ(ProtectedStore(folder_.Path()).Get("other"), "value");
    StorageHealth::Reset();
}

// A real full device: a small file system of its own (needs root to mount; skipped where refused).
TEST_F(ProtectedStoreTest, OnAFullDeviceTheWriteIsKeptAndTheOldFileStaysUntilThereIsRoom) {
    const auto device = folder_.Path() / "device";
    std::filesystem::create_directory(device);
    if (::mount("quill-test", device.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "a small file system cannot be mounted here";
    }
    // Unmounts on every way out of the test, including a failed ASSERT. It is declared outside the
    // block that holds the store, so the store is destroyed before the device goes away.
    struct Unmount {
        std::filesystem::path at;
        ~Unmount() { ::umount(at.c_str()); }
    } unmount{device};
    StorageHealth::Reset();
    {
        ProtectedStore store(device);
        ASSERT_TRUE(store.Set("token", "old"));
        {
            std::ofstream filler(device / "filler", std::ios::binary);
            const std::string block(4096, 'f');
            // Writes 4096-byte blocks until the stream fails, which happens when the device has no
            // room left. The enclosing scope then closes the filler before the store is tried.
            while (filler.write(block.data(), block.size())) {
            }
        }
        EXPECT_FALSE(store.Set("token", "new"));
        EXPECT_EQ(StorageHealth::Failure(), StorageFailure::Full);
        EXPECT_EQ(store.Get("token"), "new");
        // The store itself answers with the pending "new", while a second one still finds "old" on
        // disk: a failed write must not harm the existing file.
        EXPECT_EQ(ProtectedStore(device).Get("token"), "old");

        // Removing the filler frees the room that the retry needs.
        std::filesystem::remove(device / "filler");
        store.RetryPendingWrites();
        EXPECT_FALSE(StorageHealth::IsFailing());
        EXPECT_EQ(ProtectedStore(device).Get("token"), "new");
    }
    StorageHealth::Reset();
}

}  // namespace
}  // namespace Platform::Engine
