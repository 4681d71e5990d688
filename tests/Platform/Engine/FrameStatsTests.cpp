/*
 * Checks that each frame run adds a sample to FrameStats, that a restart empties them, and that
 * the summary's figures are right.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/FrameStats.h"
#include "Support/EngineFixture.h"

namespace {

using Platform::Engine::FrameStats;

class FrameStatsTest : public Platform::Testing::EngineFixture {};

TEST_F(FrameStatsTest, EveryFrameRunIsCountedFromTheApplicationsStart) {
    RunFrames(25);
    EXPECT_EQ(FrameStats::Samples().size(), 25U);
    for (const double ms : FrameStats::Samples()) {
        EXPECT_GE(ms, 0.0);
    }
    RestartApplication();
    EXPECT_TRUE(FrameStats::Samples().empty());
}

TEST_F(FrameStatsTest, TheSummaryGivesNearestRankPercentilesAndTheFramesOverBudget) {
    FrameStats::Reset();
    EXPECT_EQ(FrameStats::Summarize().count, 0);
    // 100 frames of 1..100 ms, recorded out of order.
    for (int i = 100; i >= 1; --i) {
        FrameStats::Record(i);
    }

    const auto summary = FrameStats::Summarize();

    EXPECT_EQ(summary.count, 100);
    // The sum is 5050, divided by 100. Among 100 samples the nearest rank of p50 is the 50th
    // smallest and of p99 the 99th, so value and rank coincide.
    EXPECT_DOUBLE_EQ(summary.meanMs, 50.5);
    EXPECT_DOUBLE_EQ(summary.p50Ms, 50);
    EXPECT_DOUBLE_EQ(summary.p99Ms, 99);
    EXPECT_DOUBLE_EQ(summary.maxMs, 100);
    // 17 to 100 inclusive makes 84 frames.
    EXPECT_EQ(summary.overBudget, 84) << "17 ms and up miss the 16.7 ms budget";
}

}  // namespace
