/*
 * Exercises the main scheduler's two kinds of work: posted callbacks, which run once, and ticks,
 * which belong to a frame phase and end by returning true. Some tests run whole frames through the
 * host, others call RunPhase directly to isolate a single phase. Exceptions thrown by either kind
 * land in the fixture's vector through the unobserved-exception handler.
 */
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Async/Forget.h"
#include "Platform/Async/Scheduler.h"
#include "Support/FrameHost.h"

namespace {

using namespace Platform::Async;
using Platform::Testing::FrameHost;

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler refers to the fixture's vector, so TearDown has to remove it before the
        // fixture goes away.
        SetUnobservedExceptionHandler([this](std::exception_ptr e) { unobserved.push_back(e); });
    }
    void TearDown() override { SetUnobservedExceptionHandler(nullptr); }

    FrameHost host;
    std::vector<std::exception_ptr> unobserved;
};

TEST_F(SchedulerTest, PostedWorkRunsAtTheNextUpdateEvenFromAnotherThread) {
    std::vector<std::string> log;
    std::thread::id ranOn;
    std::thread worker([&] { Scheduler::Main().Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first guarantees that the worker's post is queued before the count is checked.
    worker.join();
    Scheduler::Main().Post([&] { log.push_back("posted"); });
    EXPECT_EQ(Scheduler::Main().PostedCount(), 2u);
    EXPECT_TRUE(log.empty());
    // Posted work belongs to the update, so running another phase must leave it queued.
    Scheduler::Main().RunPhase(FramePhase::LateUpdate);
    EXPECT_TRUE(log.empty());
    host.RunFrame();
    EXPECT_EQ(log, std::vector<std::string>{"posted"});
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(SchedulerTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    int runs = 0;
    Scheduler::Main().Post([&] {
        ++runs;
        // If the same drain picked this up, work that keeps reposting itself could hold up the
        // frame forever.
        Scheduler::Main().Post([&] { ++runs; });
    });
    host.RunFrame();
    EXPECT_EQ(runs, 1);
    host.RunFrame();
    EXPECT_EQ(runs, 2);
}

TEST_F(SchedulerTest, AThrowingTickOrPostIsReportedAndTheFrameGoesOn) {
    int later = 0;
    Scheduler::Main().Post([] { throw std::runtime_error("posted"); });
    Scheduler::Main().Post([&] { ++later; });
    (void)Scheduler::Main().Schedule(FramePhase::Update, []() -> bool { throw std::runtime_error("tick"); });
    (void)Scheduler::Main().Schedule(FramePhase::Update, [&] {
        ++later;
        return true;
    });
    host.RunFrame();
    host.RunFrame();
    // One increment comes from the second post and one from the second tick, which ends by
    // returning true. The second frame adds no report, so the throwing tick was removed after its
    // first failure.
    EXPECT_EQ(later, 2);
    EXPECT_EQ(unobserved.size(), 2u);
    EXPECT_EQ(Scheduler::Main().ScheduledCount(), 0u);
}

TEST_F(SchedulerTest, TicksRunInSchedulingOrderAndNewOnesStartAtTheNextRun) {
    std::vector<std::string> log;
    Scheduler& scheduler = Scheduler::Main();
    (void)scheduler.Schedule(FramePhase::Update, [&] {
        log.push_back("a");
        (void)scheduler.Schedule(FramePhase::Update, [&] {
            log.push_back("c");
            return true;
        });
        return true;
    });
    (void)scheduler.Schedule(FramePhase::Update, [&] {
        log.push_back("b");
        return true;
    });
    scheduler.RunPhase(FramePhase::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    scheduler.RunPhase(FramePhase::Update);
    // "a" and "b" ended in the first run, so the second adds only "c", which was scheduled while
    // that run was under way.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SchedulerTest, ATickCanUnscheduleAnotherMidPhase) {
    Scheduler& scheduler = Scheduler::Main();
    bool secondRan = false;
    // The first tick captures this variable by reference and reads it when it runs, by which time
    // it holds the real id.
    Scheduler::TickId second = 0;
    (void)scheduler.Schedule(FramePhase::LateUpdate, [&] { return scheduler.Unschedule(second); });
    second = scheduler.Schedule(FramePhase::LateUpdate, [&] {
        secondRan = true;
        return true;
    });
    scheduler.RunPhase(FramePhase::LateUpdate);
    EXPECT_FALSE(secondRan);
    // An id that is no longer scheduled gives false.
    EXPECT_FALSE(scheduler.Unschedule(second));
    EXPECT_EQ(scheduler.ScheduledCount(), 0u);
}

TEST_F(SchedulerTest, ResetFromInsideATickIsSafe) {
    Scheduler& scheduler = Scheduler::Main();
    int runs = 0;
    (void)scheduler.Schedule(FramePhase::Update, [&] {
        ++runs;
        // This clears the tick list while one of its ticks is executing. The second tick must not
        // run afterwards, and returning false, which otherwise keeps a tick, must not bring this
        // one back.
        scheduler.Reset();
        return false;
    });
    (void)scheduler.Schedule(FramePhase::Update, [&] {
        ++runs;
        return false;
    });
    scheduler.RunPhase(FramePhase::Update);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scheduler.ScheduledCount(), 0u);
}

}  // namespace
