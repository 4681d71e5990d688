/*
 * Suspends small coroutines on a wait, removes whatever could still finish it, and reads two flags
 * to tell destruction from resumption. A witness local sets one flag in its destructor, and the
 * statement after the co_await sets the other. The flags belong to the test body and are passed by
 * reference, so they must outlive the coroutine frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAll.h"
#include "Support/FrameHost.h"

// When nothing can complete a wait any more, the coroutines suspended on it are destroyed (their locals
// released) instead of leaking; these run under AddressSanitizer's leak check.
namespace {

using namespace Platform::Async;
using Platform::Testing::FrameHost;

// The destructor also runs when a coroutine ends normally, so a set flag proves abandonment only
// together with an unset resumed flag.
struct Witness {
    explicit Witness(bool& destroyed) : destroyed_(destroyed) {}
    ~Witness() { destroyed_ = true; }
    bool& destroyed_;
};

Task<> AwaitsWithWitness(Task<> wait, bool& destroyed, bool& resumed) {
    Witness witness(destroyed);
    co_await wait;
    resumed = true;
}

Task<> AwaitsInner(Task<> wait, bool& innerDestroyed, bool& outerDestroyed, bool& resumed) {
    Witness witness(outerDestroyed);
    bool innerResumed = false;
    co_await AwaitsWithWitness(std::move(wait), innerDestroyed, innerResumed);
    resumed = true;
}

TEST(TaskLifetime, DroppedSourceDestroysTheWholeChainOfWaitersWithoutResuming) {
    bool inner = false;
    bool outer = false;
    bool resumed = false;
    // The optional lets the test destroy the source at a chosen moment with reset().
    std::optional<TaskCompletionSource<>> source(std::in_place);
    const Task<> flow = AwaitsInner(source->GetTask(), inner, outer, resumed);
    EXPECT_FALSE(inner);
    source.reset();
    EXPECT_TRUE(inner);
    EXPECT_TRUE(outer);
    EXPECT_FALSE(resumed);
    // Abandonment is not an outcome: the handle stays usable, but its task is neither failed nor
    // canceled.
    EXPECT_FALSE(flow.IsCompleted());
}

TEST(TaskLifetime, AwaitingAnAbandonedTaskEndsTheAwaiterAtOnce) {
    // The temporary source dies at the end of this statement, so the task is already abandoned
    // when it is awaited.
    Task<> abandoned = TaskCompletionSource<>().GetTask();
    bool destroyed = false;
    bool resumed = false;
    (void)AwaitsWithWitness(abandoned, destroyed, resumed);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
}

TEST(TaskLifetime, SchedulerResetDestroysFramesWaitingOnDelays) {
    FrameHost host(10);
    bool destroyed = false;
    bool resumed = false;
    (void)AwaitsWithWitness(Delay(1000), destroyed, resumed);
    // Only 30 of the 1000 ms pass, so the delay is still scheduled when Reset drops it.
    host.RunFrames(3);
    EXPECT_FALSE(destroyed);
    Scheduler::Main().Reset();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(Scheduler::Main().ScheduledCount(), 0u);
}

TEST(TaskLifetime, TokenSourceDestroyedWithoutCancelEndsWaitUntilCanceled) {
    bool destroyed = false;
    bool resumed = false;
    {
        CancellationTokenSource cts;
        (void)AwaitsWithWitness(WaitUntilCanceled(cts.Token()), destroyed, resumed);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
}

TEST(TaskLifetime, WhenAllOfAnAbandonedTaskIsAbandonedOnceTheOthersEnd) {
    bool destroyed = false;
    bool resumed = false;
    TaskCompletionSource<> other;
    std::optional<TaskCompletionSource<>> dropped(std::in_place);
    (void)AwaitsWithWitness(WhenAll(other.GetTask(), dropped->GetTask()), destroyed, resumed);
    dropped.reset();
    // The other task can still end, so the combined wait is kept until then.
    EXPECT_FALSE(destroyed);
    other.TrySetResult();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
}

}  // namespace
