/*
 * Checks saving text files below the data folder. Each test starts SaveFileAsync with a relative
 * path, waits for the task, then reads the raw bytes from disk, so the content is verified without
 * the utility's own reading. Paths that lead out of the folder must end in a faulted task and
 * leave nothing behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Platform/Engine/FileResult.h"
#include "Quillmoor/Utilities/PersistentFileUtility.h"
#include "UtilitiesFixture.h"

namespace {

using Tarnwick::Quillmoor::Utilities::PersistentFileUtility;
using UtilitiesTests::ReadRaw;
using UtilitiesTests::WriteRaw;

class PersistentFileUtilityTest : public UtilitiesTests::UtilitiesFixture {};

TEST_F(PersistentFileUtilityTest, ASaveOverALongerFileLeavesNoOldBytes) {
    // The old file has 4100 bytes and the new text 2. Without truncation, 4098 old bytes would
    // follow the "{}".
    WriteRaw(DataDir() / "Configs" / "Config-a1.json", std::string(4096, 'x') + "tail");

    const auto task = PersistentFileUtility::SaveFileAsync("{}", "Configs/Config-a1.json");
    AwaitCompletion(task);

    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(ReadRaw(DataDir() / "Configs" / "Config-a1.json"), "{}");
}

TEST_F(PersistentFileUtilityTest, ASaveCreatesMissingFolders) {
    // Makes sure that the file is absent beforehand, so the later check proves that the save
    // created it.
    ASSERT_FALSE(PersistentFileUtility::ContainsFile("Configs/new/Config-b2.json"));

    const auto task = PersistentFileUtility::SaveFileAsync("{\"items\":[]}", "Configs/new/Config-b2.json");
    AwaitCompletion(task);

    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(PersistentFileUtility::ContainsFile("Configs/new/Config-b2.json"));
    EXPECT_EQ(ReadRaw(DataDir() / "Configs" / "new" / "Config-b2.json"), "{\"items\":[]}");
}

TEST_F(PersistentFileUtilityTest, TextOutsideAsciiIsWrittenAsUtf8) {
    const std::string text = "{\"name\":\"Café ✓\"}";

    const auto task = PersistentFileUtility::SaveFileAsync(text, "town.json");
    AwaitCompletion(task);

    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(ReadRaw(DataDir() / "town.json"), text);
    // The bytes are spelled out, so this check does not depend on how the compiler encodes the
    // literal above: é is C3 A9 and ✓ is E2 9C 93.
    EXPECT_EQ(ReadRaw(DataDir() / "town.json"), "{\"name\":\"Caf\xC3\xA9 \xE2\x9C\x93\"}");
}

TEST_F(PersistentFileUtilityTest, PathsThatLeaveTheDataFolderAreRefusedAndWriteNothing) {
    // Named after this test's own data folder: the folder beside it is shared with other programs.
    const std::string sibling = DataDir().filename().string() + "-outside";
    const std::filesystem::path outside = DataDir().parent_path() / sibling;
    // The third path goes down one folder and up two, so looking at its start alone would miss it.
    // An absolute path is refused even when it points inside the data folder.
    const std::string refused[] = {"../" + sibling, "/etc/x", "Configs/../../" + sibling,
                                   (DataDir() / "x").string(), ""};
    for (const std::string& path : refused) {
        const auto task = PersistentFileUtility::SaveFileAsync("overwritten", path);
        AwaitCompletion(task);
        // The refusal arrives through the task, not as an exception from the call, so the loop can
        // go on to the next path.
        EXPECT_TRUE(task.IsFaulted()) << path;
        EXPECT_FALSE(PersistentFileUtility::ContainsFile(path)) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(std::filesystem::exists("/etc/x"));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "x"));
}

TEST_F(PersistentFileUtilityTest, FilePathsAreUnderTheDataFolder) {
    // Comparing as paths goes element by element, so repeated separators make no difference.
    EXPECT_EQ(std::filesystem::path(PersistentFileUtility::GetDirectory()), DataDir());
    EXPECT_EQ(std::filesystem::path(PersistentFileUtility::GetFilePath("Configs/Config-a1.json")),
              DataDir() / "Configs" / "Config-a1.json");
}

}  // namespace
