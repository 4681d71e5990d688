/*
 * Covers waits driven by the frame loop: Delay, DelayFrame, NextFrame, Yield, WaitUntil,
 * WaitUntilCanceled, Timeout and SuppressCancellationThrow. A FrameHost advances simulated time by
 * a fixed number of milliseconds per frame, so the exact completion frame can be worked out and
 * checked. Waits live in Scheduler::Main, and some tests run one of its phases by hand to repeat
 * it without starting a new frame. ScheduledCount and RegistrationCount confirm that a finished or
 * canceled wait leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/SuppressCancellationThrow.h"
#include "Platform/Async/Task.h"
#include "Support/FrameHost.h"

namespace {

using namespace Platform::Async;
using Platform::TimeSpan;
using Platform::Testing::FrameHost;

// Frame on which `task` completed, or -1.
int64_t CompletionFrame(FrameHost& host, const Task<>& task, int maxFrames) {
    // The condition is tested before a frame is run, so a task that has already ended costs no
    // frame. The limit keeps a wait that never ends from looping forever.
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) {
        host.RunFrame();
    }
    return task.IsCompleted() ? host.Time().frameCount : -1;
}

// The 5000 ms delay is measured in the chosen clock. At scale 2 a 100 ms frame adds 200 ms, giving
// frame 25; a 30 ms frame adds 60 ms, so frame 84 is the first to pass the mark, at 5040 ms. At
// scale 0.5 a frame adds 50 ms, giving frame 100. The clocks that ignore scale need 50 frames of
// 100 ms.
TEST(Delay, CompletesOnTheFirstFrameAtOrAfterItsTimeInItsClock) {
    struct Case {
        const char* name;
        double frameMs;
        double scale;
        DelayType type;
        int64_t frame;
    };
    const std::vector<Case> cases = {
        {"scaled x2, 100 ms frames", 100, 2.0, DelayType::DeltaTime, 25},
        {"scaled x2, 30 ms frames", 30, 2.0, DelayType::DeltaTime, 84},  // 83 frames = 4980 ms
        {"scaled x0.5", 100, 0.5, DelayType::DeltaTime, 100},
        {"unscaled ignores the scale", 100, 2.0, DelayType::UnscaledDeltaTime, 50},
        {"realtime ignores the scale", 100, 2.0, DelayType::Realtime, 50},
        {"paused time never reaches it", 100, 0.0, DelayType::DeltaTime, -1},
        {"paused time still counts unscaled", 100, 0.0, DelayType::UnscaledDeltaTime, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameHost host(c.frameMs);
        host.SetTimeScale(c.scale);
        const Task<> delay = Delay(5000, {}, c.type);
        // The limit of 200 frames is twice the longest expected wait, so -1 for paused time means
        // that the delay did not end, not that it was cut off early.
        EXPECT_EQ(CompletionFrame(host, delay, 200), c.frame);
    }
}

TEST(Delay, UnderTimeScaleTwoFiveSecondsPassAfter2500MsOfFramesAndNotBefore) {
    FrameHost host(100);
    host.SetTimeScale(2);
    const Task<> delay = Delay(TimeSpan::FromSeconds(5));
    // 24 frames of 100 ms make 4800 scaled ms, just short of 5000; the next frame reaches it
    // exactly, at 2500 unscaled ms.
    host.RunFor(2400);
    EXPECT_FALSE(delay.IsCompleted());
    host.RunFrame();
    EXPECT_DOUBLE_EQ(host.Time().unscaledTimeMs, 2500);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST(Delay, NeverCompletesInTheFrameItStarted) {
    FrameHost host(16);
    host.RunFrame();
    const Task<> zero = Delay(0);
    const Task<> negative = Delay(-50);
    // Runs the Update phase again while the frame count stands still. Even a zero or negative
    // delay must wait for a new frame.
    Scheduler::Main().RunPhase(FramePhase::Update);
    EXPECT_FALSE(zero.IsCompleted());
    host.RunFrame();
    EXPECT_TRUE(zero.IsCompletedSuccessfully());
    EXPECT_TRUE(negative.IsCompletedSuccessfully());
}

// The task is taken by value, so the coroutine keeps its own copy while suspended. The outcome is
// a reference and must outlive the coroutine.
Task<> AwaitDelay(Task<> delay, std::string& outcome) {
    try {
        co_await delay;
        outcome = "completed";
    } catch (const OperationCanceledException&) {
        outcome = "canceled";
    }
}

TEST(Delay, CanceledAt1000MsThrowsToItsAwaiterInThatFrameAndLeavesNothingBehind) {
    FrameHost host(100);
    host.SetTimeScale(2);
    CancellationTokenSource cts;
    std::string outcome;
    const Task<> flow = AwaitDelay(Delay(5000, cts.Token()), outcome);
    // Baseline for the checks in the hook: one scheduled wait and one token registration exist,
    // and both must drop to zero on cancellation.
    EXPECT_EQ(Scheduler::Main().ScheduledCount(), 1u);
    EXPECT_EQ(cts.RegistrationCount(), 1u);

    int64_t canceledInFrame = -1;
    // Cancels from LateUpdate on the first frame at or past 1000 unscaled ms, which is frame 10 at
    // 100 ms each; the negative initial value makes it happen once. The expectations sit inside
    // the hook to prove that Cancel resumes the awaiter before it returns, not in some later
    // phase.
    const Platform::Subscription hook = host.AddPhaseHook(FramePhase::LateUpdate, [&] {
        if (host.Time().unscaledTimeMs >= 1000 && canceledInFrame < 0) {
            canceledInFrame = host.Time().frameCount;
            cts.Cancel();
            EXPECT_EQ(outcome, "canceled");
            EXPECT_EQ(Scheduler::Main().ScheduledCount(), 0u);
            EXPECT_EQ(cts.RegistrationCount(), 0u);
        }
    });
    host.RunFrames(12);
    EXPECT_EQ(canceledInFrame, 10);
    EXPECT_EQ(outcome, "canceled");
    // The coroutine caught the cancellation, so its own task counts as succeeded.
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
}

TEST(Delay, AnAlreadyCanceledTokenGivesACanceledTaskAndSchedulesNothing) {
    FrameHost host;
    CancellationTokenSource cts;
    cts.Cancel();
    // The predicate never holds, so a canceled status can come only from the token, which has to
    // be checked before anything is scheduled.
    for (const Task<>& task :
         {Delay(10, cts.Token()), DelayFrame(2, cts.Token()), NextFrame(FramePhase::Update, cts.Token()),
          WaitUntil([] { return false; }, cts.Token())}) {
        EXPECT_TRUE(task.IsCanceled());
    }
    EXPECT_EQ(Scheduler::Main().ScheduledCount(), 0u);
}

TEST(Delay, CompletingRemovesItsTokenRegistration) {
    FrameHost host(100);
    CancellationTokenSource cts;
    const Task<> delay = Delay(150, cts.Token());
    // 150 ms falls within the second 100 ms frame, so the delay ends there by itself and must drop
    // its registration without a cancel.
    host.RunFrames(2);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
    EXPECT_EQ(cts.RegistrationCount(), 0u);
    EXPECT_EQ(Scheduler::Main().ScheduledCount(), 0u);
}

TEST(DelayFrame, CountsFramesFromTheFrameItStartedIn) {
    FrameHost host;
    host.RunFrames(5);
    const Task<> three = DelayFrame(3);
    const Task<> zero = DelayFrame(0);
    // Unlike Delay(0), a frame delay of zero is complete on return.
    EXPECT_TRUE(zero.IsCompletedSuccessfully());
    // Started in frame 5, so three frames later is frame 8.
    EXPECT_EQ(CompletionFrame(host, three, 10), 8);
}

// Records which hook ran last when the awaited wait resumed.
Task<> ResumeMarker(Task<> wait, const std::string& lastHook, std::string& seen, int64_t& frame) {
    co_await wait;
    seen = lastHook;
    frame = Scheduler::Main().Now().frameCount;
}

TEST(NextFrame, ResumesInTheRequestedPhaseOfTheNextFrame) {
    FrameHost host;
    std::string lastHook;
    std::vector<Platform::Subscription> hooks;
    // The subscriptions are kept in the vector so that the hooks stay registered for the whole
    // test.
    hooks.push_back(host.AddPhaseHook(FramePhase::Update, [&] { lastHook = "update"; }));
    hooks.push_back(host.AddPhaseHook(FramePhase::LateUpdate, [&] { lastHook = "late"; }));
    hooks.push_back(host.AddPhaseHook(FramePhase::EndOfFrame, [&] { lastHook = "end"; }));
    // One full frame first, so the waits below start after a finished frame and lastHook already
    // has a value.
    host.RunFrame();

    struct Case {
        FramePhase phase;
        const char* hook;
    };
    for (const Case c : {Case{FramePhase::Update, "update"}, Case{FramePhase::LateUpdate, "late"},
                         Case{FramePhase::EndOfFrame, "end"}}) {
        SCOPED_TRACE(c.hook);
        std::string seen;
        int64_t frame = 0;
        const int64_t start = host.Time().frameCount;
        (void)ResumeMarker(NextFrame(c.phase), lastHook, seen, frame);
        host.RunFrame();
        // The phase's own hook has run by the time the wait resumes, so the recorded name
        // identifies the phase.
        EXPECT_EQ(seen, c.hook);
        EXPECT_EQ(frame, start + 1);
    }
}

TEST(Yield, ResumesAtTheNextRunOfThePhaseEvenInTheSameFrame) {
    FrameHost host;
    host.RunFrame();
    const Task<> yielded = Yield(FramePhase::EndOfFrame);
    // Yield, in contrast to NextFrame, is satisfied by another run of its phase, so repeating
    // EndOfFrame by hand is enough and the frame count stays at 1.
    Scheduler::Main().RunPhase(FramePhase::EndOfFrame);
    EXPECT_TRUE(yielded.IsCompletedSuccessfully());
    EXPECT_EQ(host.Time().frameCount, 1);
}

TEST(WaitUntil, TestsOncePerFrameAndCompletesInTheFrameItHolds) {
    FrameHost host;
    int calls = 0;
    bool ready = false;
    const Task<> wait = WaitUntil([&] {
        ++calls;
        return ready;
    });
    // The predicate is tested once at the call itself. Repeating Update in the same frame adds no
    // test, three new frames bring the count to 4, and the frame in which it holds makes 5. After
    // that it is no longer called.
    EXPECT_EQ(calls, 1);
    Scheduler::Main().RunPhase(FramePhase::Update);
    EXPECT_EQ(calls, 1);
    host.RunFrames(3);
    EXPECT_EQ(calls, 4);
    ready = true;
    host.RunFrame();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(calls, 5);
    host.RunFrame();
    EXPECT_EQ(calls, 5);
}

TEST(WaitUntil, TrueAtOnceCompletesSynchronouslyAndAThrowingPredicateFaults) {
    FrameHost host;
    EXPECT_TRUE(WaitUntil([] { return true; }).IsCompletedSuccessfully());
    int calls = 0;
    const Task<> wait = WaitUntil([&]() -> bool {
        // The first call happens inside WaitUntil and returns false; the second, on the next
        // frame, throws. The exception ends up in the task instead of escaping from RunFrame, and
        // the wait is unscheduled.
        if (++calls == 2) {
            throw std::runtime_error("bad state");
        }
        return false;
    });
    host.RunFrame();
    EXPECT_TRUE(wait.IsFaulted());
    EXPECT_THROW(wait.Result(), std::runtime_error);
    EXPECT_EQ(Scheduler::Main().ScheduledCount(), 0u);
}

TEST(WaitUntilCanceled, EndsQuietlyWhenTheTokenIsCanceled) {
    FrameHost host;
    CancellationTokenSource cts;
    const Task<> wait = WaitUntilCanceled(cts.Token());
    host.RunFrames(3);
    EXPECT_FALSE(wait.IsCompleted());
    cts.Cancel();
    // Here cancellation is the awaited event, so the task succeeds, within the Cancel call,
    // instead of being canceled.
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_NO_THROW(wait.Result());

    EXPECT_TRUE(WaitUntilCanceled(cts.Token()).IsCompletedSuccessfully());
    // A token that can never be canceled makes this wait endless.
    const Task<> never = WaitUntilCanceled(CancellationToken::None());
    host.RunFrames(3);
    EXPECT_FALSE(never.IsCompleted());
}

TEST(Timeout, GivesTheResultInTimeAndStopsItsTimer) {
    FrameHost host(100);
    TaskCompletionSource<int> source;
    const Task<int> guarded = Timeout(source.GetTask(), 1000);
    host.RunFrames(5);
    source.TrySetResult(4);
    EXPECT_EQ(guarded.Result(), 4);
    // The result arrived at 500 of 1000 ms, so the unused timer has to be removed from the
    // scheduler rather than left to run out.
    EXPECT_EQ(Scheduler::Main().ScheduledCount(), 0u);
}

TEST(Timeout, ThrowsTimeoutExceptionWhenLateAndPassesFailuresThrough) {
    FrameHost host(100);
    TaskCompletionSource<> slow;
    const Task<> guarded = Timeout(slow.GetTask(), TimeSpan::FromMilliseconds(500));
    // Four frames reach 400 ms and the fifth reaches the 500 ms limit.
    host.RunFrames(4);
    EXPECT_FALSE(guarded.IsCompleted());
    host.RunFrame();
    EXPECT_THROW(guarded.Result(), TimeoutException);
    // Timing out ends the guarding task, not the one it guards; that one can still complete later
    // without harm to the result already given.
    EXPECT_FALSE(slow.GetTask().IsCompleted());
    slow.TrySetResult();

    TaskCompletionSource<> failing;
    const Task<> failed = Timeout(failing.GetTask(), 500);
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("offline")));
    // A failure inside the limit passes through unchanged, and the timer goes with it.
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_EQ(Scheduler::Main().ScheduledCount(), 0u);
}

}  // namespace

namespace {

using namespace Platform::Async;
using Platform::Testing::FrameHost;

// The token is held by value, so it stays valid while the coroutine is suspended; the log is a
// reference and must outlive it. Cancellation arrives as a true result instead of an exception, so
// the line after the wait runs either way.
Task<> DelayedSave(CancellationToken ct, std::vector<std::string>& log) {
    const bool canceled =
        co_await SuppressCancellationThrow(Delay(5000, ct, DelayType::DeltaTime, FramePhase::EndOfFrame));
    log.push_back(canceled ? "cut short" : "waited");
}

TEST(SuppressCancellationThrow, ACanceledWaitEndsQuietlyAndOtherFailuresStillThrow) {
    FrameHost host(100);
    CancellationTokenSource cts;
    std::vector<std::string> log;
    const Task<> early = DelayedSave(cts.Token(), log);
    // The empty braces give a default token, so the cancel below leaves this wait alone.
    const Task<> full = DelayedSave({}, log);
    host.RunFrames(3);
    cts.Cancel();
    // Cancel resumes the first coroutine on the spot, after 300 ms; the second goes on until its
    // 5000 ms have passed, hence the order in the log.
    EXPECT_TRUE(early.IsCompletedSuccessfully());
    host.RunFor(5000);
    EXPECT_EQ(log, (std::vector<std::string>{"cut short", "waited"}));
    EXPECT_TRUE(full.IsCompletedSuccessfully());

    const Task<bool> failed =
        SuppressCancellationThrow(Task<>::FromException(std::make_exception_ptr(std::runtime_error("io"))));
    // Only cancellation is turned into a value; any other exception still reaches the awaiter.
    EXPECT_THROW((void)failed.Result(), std::runtime_error);
}

}  // namespace
