/*
 * Checks the frame-stepping test host itself: how it advances the clocks, cleans up, pumps a task
 * to its end and calls phase hooks. The host works on the global scheduler and device clock, so
 * what it leaves behind matters to later tests.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Support/FrameHost.h"

namespace {

using namespace Platform::Async;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DeviceClock;
using Platform::TimeSpan;
using Platform::Testing::FrameHost;

TEST(FrameHost, FramesMoveTheClocksAndTheDeviceClock) {
    const DateTime start(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    FrameHost host(50, start);
    host.SetTimeScale(3);
    host.RunFrames(4);
    // Four frames of 50 ms make 200 ms; the scale of 3 turns that into 600 ms of scaled time only,
    // while real time and the device clock stay at 200 ms.
    EXPECT_EQ(host.Time().frameCount, 4);
    EXPECT_DOUBLE_EQ(host.Time().unscaledTimeMs, 200);
    EXPECT_DOUBLE_EQ(host.Time().timeMs, 600);
    EXPECT_DOUBLE_EQ(host.Time().realtimeMs, 200);
    EXPECT_EQ(DateTime::UtcNow(), start + TimeSpan::FromMilliseconds(200));
    EXPECT_EQ(&DeviceClock::Get(), &host.Clock());
}

TEST(FrameHost, LeavesAnEmptySchedulerAndTheSystemClockBehind) {
    {
        FrameHost host;
        (void)Delay(1000);
        host.RunFrame();
    }
    // The delay was never awaited or cancelled, so the host's destruction has to remove it.
    EXPECT_EQ(Scheduler::Main().ScheduledCount(), 0u);
    EXPECT_EQ(Scheduler::Main().Now().frameCount, 0);
    EXPECT_EQ(dynamic_cast<const Platform::FakeDeviceClock*>(&DeviceClock::Get()), nullptr);
}

TEST(FrameHost, PumpUntilCompleteReturnsTheResultOnceTheTaskEnds) {
    FrameHost host(100);
    const Task<> delay = Delay(1000);
    host.PumpUntilComplete(delay);
    // 1000 ms at 100 ms a frame takes exactly 10 frames, so pumping adds no extra one.
    EXPECT_EQ(host.Time().frameCount, 10);
}

TEST(FrameHost, PumpUntilCompleteFailsTheTestAtTheCapInsteadOfHanging) {
    FrameHost host;
    const TaskCompletionSource<int> never;
    const Task<int> task = never.GetTask();
    // The expected failure is swallowed here, and the catch lets the pump throw when it has no int
    // to return.
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                (void)host.PumpUntilComplete(task, 25);
            } catch (const std::runtime_error&) {
            }
        },
        "did not complete within 25 frames");
    EXPECT_EQ(host.Time().frameCount, 25);
}

TEST(FrameHost, PhaseHooksRunBeforeTheirPhaseUntilRemoved) {
    FrameHost host;
    int calls = 0;
    Platform::Subscription hook = host.AddPhaseHook(FramePhase::LateUpdate, [&] { ++calls; });
    host.RunFrames(2);
    // After disposal the third frame must leave the count at 2.
    hook.Dispose();
    host.RunFrame();
    EXPECT_EQ(calls, 2);
}

}  // namespace
