/*
 * Checks that callers of a shared operation join the run in flight and that a new one starts once
 * it has ended, failed or become impossible to finish. Each start function raises a counter, so
 * the tests can tell joining from starting, and completion sources decide when a run ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/SharedOperation.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Support/FrameHost.h"

namespace {

using namespace Platform::Async;
using Platform::Testing::FrameHost;

Task<int> Connect(int& runs, Task<> server) {
    ++runs;
    co_await server;
    // The counter is read after the wait, so the result is its value when the operation ends, not
    // when it started.
    co_return runs;
}

Task<> AwaitThenRunAgain(Task<int> first, SharedOperation<int>& op, int& runs, Task<> server, int& second) {
    co_await first;
    const auto start = [&runs, server] { return Connect(runs, server); };
    // This runs while the first operation is still delivering its result, so the operation must
    // already count as ended or the caller would join the old run.
    second = co_await op.Run(start);
}

TEST(SharedOperation, ConcurrentCallersShareTheOneInFlight) {
    SharedOperation<int> op;
    TaskCompletionSource<> server;
    int runs = 0;
    const auto start = [&] { return Connect(runs, server.GetTask()); };
    const Task<int> a = op.Run(start);
    const Task<int> b = op.Run(start);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(op.IsRunning());
    server.TrySetResult();
    EXPECT_EQ(a.Result(), 1);
    EXPECT_EQ(b.Result(), 1);
    EXPECT_FALSE(op.IsRunning());

    // The server task is already complete, so this run ends inside the call and returns the raised
    // count, 2.
    EXPECT_EQ(op.Run(start).Result(), 2);
}

TEST(SharedOperation, ACallerResumedByTheEndStartsAFreshOperation) {
    SharedOperation<int> op;
    TaskCompletionSource<> first;
    TaskCompletionSource<> later;
    int runs = 0;
    int second = 0;
    const Task<int> a = op.Run([&] { return Connect(runs, first.GetTask()); });
    const Task<> flow = AwaitThenRunAgain(a, op, runs, later.GetTask(), second);
    first.TrySetResult();
    // Setting the first result resumed the flow in place, which started the second run; that one
    // now waits on the later source.
    EXPECT_EQ(runs, 2);
    later.TrySetResult();
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
}

Task<> FailsWhenTold(int& runs, Task<> signal) {
    ++runs;
    co_await signal;
    throw std::runtime_error("sync failed");
}

TEST(SharedOperation, AFailureReachesEveryCallerAndTheNextRunRetries) {
    SharedOperation<> op;
    TaskCompletionSource<> signal;
    int runs = 0;
    const auto start = [&] { return FailsWhenTold(runs, signal.GetTask()); };
    const Task<> a = op.Run(start);
    const Task<> b = op.Run(start);
    signal.TrySetResult();
    EXPECT_THROW(a.Result(), std::runtime_error);
    EXPECT_THROW(b.Result(), std::runtime_error);
    (void)op.Run(start);
    // The signal is already set, so the third run fails at once, but it did start.
    EXPECT_EQ(runs, 2);
}

TEST(SharedOperation, AnOperationThatCanNeverEndDoesNotBlockTheNextRun) {
    FrameHost host;
    SharedOperation<> op;
    int runs = 0;
    const auto start = [&]() -> Task<> {
        ++runs;
        return Delay(1000);
    };
    (void)op.Run(start);
    // Dropping the delay leaves a task that will never complete, which must not keep the operation
    // marked as running.
    Scheduler::Main().Reset();
    EXPECT_FALSE(op.IsRunning());
    (void)op.Run(start);
    EXPECT_EQ(runs, 2);
}

TEST(SharedOperation, AStartThatThrowsGivesAFailedTask) {
    SharedOperation<int> op;
    // This lambda is not a coroutine, so it throws out of the call itself, before a task exists;
    // Run has to turn that into a failed task.
    const Task<int> task = op.Run([]() -> Task<int> { throw std::runtime_error("no session"); });
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(op.IsRunning());
}

}  // namespace
