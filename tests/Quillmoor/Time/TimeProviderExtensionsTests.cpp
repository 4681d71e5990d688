/*
 * Checks that a callback scheduled for a moment runs exactly once when the provider's clock
 * reaches it, and not at all if cancelled first. FrameHost steps time in 100 ms frames, and each
 * test counts the runs before and after the moment.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Time/TimeProviderExtensions.h"
#include "Support/FrameHost.h"

namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Tarnwick::Time::ITimeProvider;
using Tarnwick::Time::TimeProviderExtensions;

// The device clock plus a fixed lead, so the test sees which clock the schedule reads.
class LeadingProvider final : public ITimeProvider {
public:
    explicit LeadingProvider(TimeSpan lead) : lead_(lead) {}
    [[nodiscard]] DateTime CurrentUtc() const override { return DateTime::UtcNow() + lead_; }

private:
    TimeSpan lead_;
};

// A moment already past runs the callback inside the call itself, before any frame. The five
// frames after it show that it is not repeated.
TEST(ScheduleCallbackTest, APastMomentRunsAtTheFirstTestOnce) {
    Platform::Testing::FrameHost host(100);
    int runs = 0;
    TimeProviderExtensions::ScheduleCallback(std::make_shared<LeadingProvider>(TimeSpan::Zero()),
                                             host.Clock().UtcNow() - TimeSpan::FromSeconds(1),
                                             [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    host.RunFrames(5);
    EXPECT_EQ(runs, 1);
}

TEST(ScheduleCallbackTest, AMomentAheadRunsOnTheFirstFrameAtOrAfterIt) {
    Platform::Testing::FrameHost host(100);
    const auto provider = std::make_shared<LeadingProvider>(TimeSpan::FromSeconds(1));
    int runs = 0;
    // Read on the provider's clock: 30 frames of 100 ms, not the 40 the device's own clock would need.
    TimeProviderExtensions::ScheduleCallback(provider, provider->CurrentUtc() + TimeSpan::FromSeconds(3),
                                             [&] { ++runs; });
    // 29 frames are 2.9 s, one frame short of the moment. The next frame lands exactly on 3 s,
    // which already counts as reached.
    host.RunFrames(29);
    EXPECT_EQ(runs, 0);
    host.RunFrame();
    EXPECT_EQ(runs, 1);
    host.RunFrames(10);
    EXPECT_EQ(runs, 1);
}

TEST(ScheduleCallbackTest, CancelledBeforeTheMomentNeverRuns) {
    Platform::Testing::FrameHost host(100);
    Platform::Async::CancellationTokenSource cts;
    int runs = 0;
    TimeProviderExtensions::ScheduleCallback(
        std::make_shared<LeadingProvider>(TimeSpan::Zero()), host.Clock().UtcNow() + TimeSpan::FromSeconds(1),
        [&] { ++runs; }, cts.Token());
    // Cancelling comes at 0.5 s, halfway to the moment. The 20 frames after it reach 2.5 s, well
    // beyond the moment, so a callback still pending would have run.
    host.RunFrames(5);
    cts.Cancel();
    host.RunFrames(20);
    EXPECT_EQ(runs, 0);
}

}  // namespace
