/*
 * Checks that text files under the content folder load the same way through a direct call, a task
 * and a prepared request. The tests write their own files through the fixture and then ask for
 * them by relative path. A task moves forward as frames run, so each one goes through
 * AwaitCompletion before its result or fault is read. A failed load shows up as a FileException
 * from the direct call and as a faulted task from the asynchronous one.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/FileResult.h"
#include "Quillmoor/Utilities/StreamingAssetsUtility.h"
#include "UtilitiesFixture.h"

namespace {

using Platform::Engine::FileException;
using Tarnwick::Quillmoor::Utilities::StreamingAssetsUtility;
using UtilitiesTests::WriteRaw;

class StreamingAssetsUtilityTest : public UtilitiesTests::UtilitiesFixture {};

TEST_F(StreamingAssetsUtilityTest, ReadsTextFromTheContentFolderBothWays) {
    // The check mark lies outside ASCII, so the comparison also covers text with multi-byte
    // characters.
    WriteRaw(ContentDir() / "texts" / "intro.txt", "Willkommen in Quillmoor ✓");

    EXPECT_EQ(StreamingAssetsUtility::LoadTextFile("texts/intro.txt"), "Willkommen in Quillmoor ✓");
    const auto task = StreamingAssetsUtility::LoadTextFileAsync("texts/intro.txt");
    AwaitCompletion(task);
    EXPECT_EQ(task.Result(), "Willkommen in Quillmoor ✓");
}

TEST_F(StreamingAssetsUtilityTest, AMissingAssetIsAnErrorNamingItNeverEmptyText) {
    try {
        (void)StreamingAssetsUtility::LoadTextFile("localization.csv");
        ADD_FAILURE() << "a missing asset read as success";
    } catch (const FileException& error) {
        EXPECT_NE(std::string(error.what()).find("localization.csv"), std::string::npos) << error.what();
    }

    const auto task = StreamingAssetsUtility::LoadTextFileAsync("localization.csv");
    AwaitCompletion(task);
    ASSERT_TRUE(task.IsFaulted());
    try {
        (void)task.Result();
    } catch (const FileException& error) {
        EXPECT_NE(std::string(error.what()).find("localization.csv"), std::string::npos) << error.what();
    }
}

TEST_F(StreamingAssetsUtilityTest, PathsThatLeaveTheContentFolderAreRefused) {
    // The file exists, so the absolute path below has to fail because of where it points and not
    // because nothing is there.
    WriteRaw(DataDir() / "secret.txt", "not content");
    EXPECT_THROW((void)StreamingAssetsUtility::LoadTextFile("../secret.txt"), FileException);
    const auto task = StreamingAssetsUtility::LoadTextFileAsync((DataDir() / "secret.txt").string());
    AwaitCompletion(task);
    EXPECT_TRUE(task.IsFaulted());
}

}  // namespace

namespace {

TEST_F(StreamingAssetsUtilityTest, ALoadRequestReadsOnlyWhenSent) {
    const auto request = StreamingAssetsUtility::CreateLoadFileRequest("texts/later.txt");
    EXPECT_EQ(request.FilePath(), StreamingAssetsUtility::GetFilePath("texts/later.txt"));
    // The file appears between creating and sending the request; a read made at creation would
    // have found nothing to return.
    WriteRaw(ContentDir() / "texts" / "later.txt", "written after the request was made");

    const auto sent = request.Send();
    AwaitCompletion(sent);

    EXPECT_EQ(sent.Result(), "written after the request was made");
}

}  // namespace
