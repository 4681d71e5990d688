/*
 * Runs timed streams against a host that advances time frame by frame, and checks in which frames
 * their ticks arrive. Each test makes the host first, subscribes, then runs frames and compares
 * what the callbacks wrote down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Platform/Reactive/Observables.h"
#include "Support/FrameHost.h"

using namespace Platform::Reactive;
using Platform::TimeSpan;
using Platform::Async::DelayType;
using Platform::Testing::FrameHost;

// A tick comes in the first frame at or past its due time, and the overshoot is not lost: 250 ms
// is heard at 300, 500 and 800. Restarting from zero at each tick would give 300 and 600.
TEST(Interval, CountsPeriodsOfTheFrameClock) {
    FrameHost host(100);
    std::vector<std::pair<int64_t, double>> heard;
    Platform::Subscription subscription = Interval(TimeSpan::FromMilliseconds(250)).Subscribe([&](int64_t v) {
        heard.emplace_back(v, host.Time().timeMs);
    });
    host.RunFrames(8);
    EXPECT_EQ(heard, (std::vector<std::pair<int64_t, double>>{{0, 300}, {1, 500}, {2, 800}}));
    subscription.Dispose();
    host.RunFrames(5);
    EXPECT_EQ(heard.size(), 3u);
}

// Twenty frames of 100 ms make 2 s of real time but 1 s at scale 0.5, hence two ticks against one.
TEST(Interval, FollowsTheChosenClock) {
    FrameHost host(100);
    host.SetTimeScale(0.5);
    int scaled = 0;
    int unscaled = 0;
    const Platform::Subscription a = Interval(TimeSpan::FromSeconds(1)).Subscribe([&](int64_t) { ++scaled; });
    const Platform::Subscription b =
        Interval(TimeSpan::FromSeconds(1), DelayType::UnscaledDeltaTime).Subscribe([&](int64_t) {
            ++unscaled;
        });
    host.RunFrames(20);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 2);
}

TEST(Interval, ALongFrameDeliversOnceAndGoesOnFromThere) {
    FrameHost host(100);
    std::vector<double> at;
    const Platform::Subscription subscription =
        Interval(TimeSpan::FromMilliseconds(100)).Subscribe([&](int64_t) {
            at.push_back(host.Time().timeMs);
        });
    // The 450 ms frame spans four periods yet yields one tick at 550, with no burst of the missed
    // ones.
    host.RunFrame();
    host.SetFrameMs(450);
    host.RunFrame();
    host.SetFrameMs(100);
    host.RunFrames(2);
    EXPECT_EQ(at, (std::vector<double>{100, 550, 650, 750}));
}

TEST(Timer, DeliversOnceThenCompletes) {
    FrameHost host(100);
    std::vector<int64_t> heard;
    bool completed = false;
    const Platform::Subscription subscription =
        Timer(TimeSpan::FromMilliseconds(150))
            .Subscribe([&](int64_t v) { heard.push_back(v); }, [&] { completed = true; });
    // At 100 ms the 150 ms are not over; the frame at 200 delivers, and the two after it add
    // nothing.
    host.RunFrame();
    EXPECT_TRUE(heard.empty());
    host.RunFrames(3);
    EXPECT_EQ(heard, std::vector<int64_t>{0});
    EXPECT_TRUE(completed);
}

TEST(Interval, TakeEndsTheTicks) {
    FrameHost host(100);
    std::vector<int64_t> heard;
    const Platform::Subscription subscription =
        Interval(TimeSpan::Zero()).Take(3).Subscribe([&](int64_t v) { heard.push_back(v); });
    host.RunFrames(6);
    EXPECT_EQ(heard, (std::vector<int64_t>{0, 1, 2}));
}
