/*
 * Checks when failing stores are retried and how their failures merge into one shared saving
 * state. Fake writers stand in for stores: a test sets the failure a write should meet, runs
 * frames to let time pass, and reads the recorded retries and the log. A failing period starts
 * with the first store that fails and ends when no store fails any more, whether by a good write
 * or by the writer's destruction.
 */
#include "Platform/Engine/StorageHealth.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/ApplicationEvents.h"
#include "Support/EngineFixture.h"
#include "Support/FakeStorageWriter.h"

namespace Platform::Engine {
namespace {

using FlakyWriter = Platform::Testing::FakeStorageWriter;

class StorageHealthTest : public Platform::Testing::EngineFixture {};

TEST_F(StorageHealthTest, AFailingStoreIsRetriedAfterTwoSecondsThenWithADoublingPauseUpToThirtySeconds) {
    FlakyWriter writer("prefs.db");
    writer.Write();
    // The seven expected pauses add up to 2+4+8+16+30+30+30 = 120 seconds, so 130 seconds of
    // frames reach the last of them with room to spare.
    RunFrames(static_cast<int>(130 * 1000 / kFrameMs));
    std::vector<double> gaps;
    double last = 0;
    for (const double at : writer.retries) {
        // The first gap counts from zero. Retries at 2, 6 and 14 seconds give gaps of 2, 4 and 8.
        gaps.push_back(at - last);
        last = at;
    }
    // Asserted, because the loop below reads seven entries.
    ASSERT_GE(gaps.size(), 7u);
    const double expected[] = {2, 4, 8, 16, 30, 30, 30};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(gaps[i], expected[i], 0.05) << "retry " << i;
    }
}

TEST_F(StorageHealthTest, PauseAndFocusLossRetryAtOnce) {
    FlakyWriter writer("prefs.db");
    writer.Write();
    RunFrames(3);
    ApplicationEvents::InjectPause(true);
    RunFrames(1);
    EXPECT_EQ(writer.retries.size(), 1u);
    // Resuming and gaining focus must not retry; the count stays at one until focus is lost.
    ApplicationEvents::InjectPause(false);
    ApplicationEvents::InjectFocus(true);
    RunFrames(1);
    EXPECT_EQ(writer.retries.size(), 1u);
    ApplicationEvents::InjectFocus(false);
    RunFrames(1);
    EXPECT_EQ(writer.retries.size(), 2u);
}

TEST_F(StorageHealthTest, OneErrorWhenSavingStartsToFailAndOneLineWhenItWorksAgain) {
    FlakyWriter prefs("prefs.db");
    FlakyWriter secrets("protected-store.bin");
    int changes = 0;
    const auto subscription = StorageHealth::Changed().Subscribe([&] { ++changes; });
    // Ten refused writes of one store count as a single change and a single error line.
    for (int i = 0; i < 10; ++i) {
        prefs.Write();
    }
    secrets.failure = StorageFailure::NotWritable;
    secrets.Write();
    // The second store fails for another reason, but the first failure stays the reported one and
    // the period stays the same.
    EXPECT_EQ(StorageHealth::Failure(), StorageFailure::Full);
    EXPECT_EQ(StorageHealth::FailingPeriod(), 1u);
    prefs.failure = StorageFailure::None;
    prefs.Write();
    // The other store still fails: saving has not recovered yet.
    EXPECT_EQ(StorageHealth::Failure(), StorageFailure::NotWritable);
    secrets.failure = StorageFailure::None;
    secrets.Write();
    EXPECT_FALSE(StorageHealth::IsFailing());
    // The three changes are: none to Full, Full to NotWritable when prefs recovers, and
    // NotWritable to none.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Logs().Count(LogType::Error), 1);
    EXPECT_EQ(Logs().Count(LogType::Error, "prefs.db: refused"), 1);
    EXPECT_EQ(Logs().Count(LogType::Log, "Progress is saved again: protected-store.bin"), 1);

    prefs.failure = StorageFailure::Full;
    prefs.Write();
    EXPECT_EQ(StorageHealth::FailingPeriod(), 2u);
    EXPECT_EQ(Logs().Count(LogType::Error), 2);
}

TEST_F(StorageHealthTest, AStoreThatGoesAwayWhileFailingEndsItsPartQuietly) {
    {
        FlakyWriter writer("prefs.db");
        writer.Write();
        EXPECT_TRUE(StorageHealth::IsFailing());
    }
    EXPECT_FALSE(StorageHealth::IsFailing());
    // Three seconds pass the first retry time of two seconds, so a retry still scheduled for the
    // destroyed writer would come due here.
    RunFrames(static_cast<int>(3000 / kFrameMs));
    EXPECT_EQ(Logs().Count(LogType::Log, "saved again"), 0);
}

TEST_F(StorageHealthTest, LittleFreeSpaceReadsAsAFullDevice) {
    EXPECT_EQ(StorageHealth::FromErrno(ENOSPC, DataDir()), StorageFailure::Full);
    EXPECT_EQ(StorageHealth::FromErrno(EDQUOT, DataDir()), StorageFailure::Full);
    // The test machine's temporary folder has room, so anything else is a folder that cannot be written.
    EXPECT_EQ(StorageHealth::FromErrno(EACCES, DataDir()), StorageFailure::NotWritable);
    // Even with no error code, a folder that does not exist counts as not writable.
    EXPECT_EQ(StorageHealth::FromErrno(0, DataDir() / "missing" / "deeper"), StorageFailure::NotWritable);
}

}  // namespace
}  // namespace Platform::Engine
