/*
 * Pins down the rules of tasks and their completion sources: when a coroutine runs, in what order
 * awaiters resume, how results, failures and cancellation travel, and what counts as misuse. Small
 * coroutines wait on a source, the test sets its outcome, and the log or task state is read
 * straight afterwards. No frames are run, because completing a source resumes its awaiters inside
 * the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace {

using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Async::TaskStatus;

// The source and name are taken by value so that the coroutine frame keeps its own copies across
// the wait; the log is a reference and must outlive the coroutine.
Task<> AwaitAndLog(Task<int> source, std::vector<std::string>& log, std::string name) {
    log.push_back(name + " waits");
    const int value = co_await source;
    log.push_back(name + " got " + std::to_string(value));
}

Task<int> Doubled(Task<int> source) {
    co_return 2 * co_await source;
}

Task<int> Throws(Task<int> source) {
    co_await source;
    throw std::runtime_error("broken save");
}

Task<int> Rethrows(Task<int> inner) {
    // Awaiting a failed task throws its exception here, and since nothing catches it, this task
    // fails with the same one.
    co_return co_await inner;
}

Task<> CancelsItself(Task<> source) {
    co_await source;
    throw OperationCanceledException();
}

TEST(Task, RunsSynchronouslyUntilItsFirstRealWait) {
    std::vector<std::string> log;
    TaskCompletionSource<int> source;
    const Task<> task = AwaitAndLog(source.GetTask(), log, "a");
    // The body has already run up to its co_await when the call returns.
    EXPECT_EQ(log, std::vector<std::string>{"a waits"});
    EXPECT_FALSE(task.IsCompleted());

    const Task<> immediate = AwaitAndLog(Task<int>::FromResult(7), log, "b");
    // Awaiting a finished task does not suspend, so the whole coroutine completes inside the call.
    EXPECT_TRUE(immediate.IsCompletedSuccessfully());
    EXPECT_EQ(log.back(), "b got 7");
}

TEST(Task, SourceResumesAwaitersInAwaitOrderAndLateAwaiterContinuesAtOnce) {
    std::vector<std::string> log;
    TaskCompletionSource<int> source;
    const Task<> first = AwaitAndLog(source.GetTask(), log, "first");
    const Task<> second = AwaitAndLog(source.GetTask(), log, "second");

    // Both awaiters run before this returns, which is why the next check can expect their entries
    // in await order.
    EXPECT_TRUE(source.TrySetResult(5));
    EXPECT_EQ(log, (std::vector<std::string>{"first waits", "second waits", "first got 5", "second got 5"}));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());

    const Task<> third = AwaitAndLog(source.GetTask(), log, "third");
    EXPECT_TRUE(third.IsCompletedSuccessfully());
    EXPECT_EQ(log.back(), "third got 5");
}

TEST(Task, ResultsAndFailuresTravelUpAChainOfAwaits) {
    TaskCompletionSource<int> source;
    const Task<int> doubled = Doubled(source.GetTask());
    const Task<int> failing = Rethrows(Throws(source.GetTask()));
    // One result drives both chains: 21 is doubled to 42 in the first, while the second discards
    // it and throws.
    source.TrySetResult(21);

    EXPECT_EQ(doubled.Result(), 42);
    // This must be an assertion that stops the test, since Result on an unfinished task throws a
    // logic_error that the catch below does not handle.
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_NE(failing.Exception(), nullptr);
    try {
        (void)failing.Result();
        FAIL() << "expected the inner failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "broken save");
    }
}

TEST(Task, EndingWithOperationCanceledCountsAsCanceledNotFaulted) {
    TaskCompletionSource<> source;
    const Task<> task = CancelsItself(source.GetTask());
    source.TrySetResult();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_THROW(task.Result(), OperationCanceledException);

    TaskCompletionSource<int> viaException;
    // The exception's type decides the outcome: even through TrySetException, this one gives a
    // canceled task rather than a faulted one.
    viaException.TrySetException(std::make_exception_ptr(OperationCanceledException("closed")));
    EXPECT_TRUE(viaException.GetTask().IsCanceled());
}

TEST(Task, OnlyTheFirstOutcomeOfASourceCounts) {
    struct Case {
        const char* name;
        // The source is passed as const because setting its outcome does not need a mutable one.
        std::function<void(const TaskCompletionSource<int>&)> first;
        TaskStatus expected;
    };
    const auto fail = std::make_exception_ptr(std::runtime_error("x"));
    const std::vector<Case> cases = {
        {"result", [](const auto& s) { s.TrySetResult(1); }, TaskStatus::Succeeded},
        {"exception", [&](const auto& s) { s.TrySetException(fail); }, TaskStatus::Faulted},
        {"canceled", [](const auto& s) { s.TrySetCanceled(); }, TaskStatus::Canceled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<int> source;
        c.first(source);
        // All three setters are tried after every kind of first outcome, including the same kind
        // again; each has to return false and leave the status alone.
        EXPECT_FALSE(source.TrySetResult(2));
        EXPECT_FALSE(source.TrySetException(fail));
        EXPECT_FALSE(source.TrySetCanceled());
        EXPECT_EQ(source.GetTask().Status(), c.expected);
        if (c.expected == TaskStatus::Succeeded) {
            // The value must still be the first one, 1, and not the rejected 2.
            EXPECT_EQ(source.GetTask().Result(), 1);
        }
    }
}

TEST(Task, FactoriesGiveCompletedTasks) {
    EXPECT_EQ(Task<int>::FromResult(3).Result(), 3);
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    EXPECT_TRUE(Task<int>::FromCanceled().IsCanceled());
    const auto failed = Task<>::FromException(std::make_exception_ptr(std::out_of_range("o")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::out_of_range);
}

Task<> AwaitEmpty() {
    co_await Task<>();
}

TEST(Task, MisuseIsAProgrammingError) {
    TaskCompletionSource<int> source;
    // Result does not wait: asking a pending task for it throws.
    EXPECT_THROW((void)source.GetTask().Result(), std::logic_error);
    // A default-constructed task refers to no operation, so even a status query throws; IsValid is
    // the check that works on it.
    EXPECT_THROW((void)Task<int>().IsCompleted(), std::logic_error);
    EXPECT_FALSE(Task<>().IsValid());
    const Task<> awaitsEmpty = AwaitEmpty();
    // The misuse happens inside the coroutine, so it is stored in the returned task instead of
    // escaping from the call.
    EXPECT_TRUE(awaitsEmpty.IsFaulted());
    EXPECT_THROW(awaitsEmpty.Result(), std::logic_error);
}

TEST(Task, DroppingEveryHandleDoesNotStopARunningCoroutine) {
    std::vector<std::string> log;
    TaskCompletionSource<int> source;
    (void)AwaitAndLog(source.GetTask(), log, "orphan");
    // The returned handle is already gone, so it is the pending wait on the source that keeps the
    // coroutine alive.
    source.TrySetResult(9);
    EXPECT_EQ(log.back(), "orphan got 9");
}

// A screen handle owns its completion source; the flow awaiting it drops the handle when it resumes.
struct Handle {
    TaskCompletionSource<> done;
};

Task<> DropsHandleOnResume(std::shared_ptr<Handle>& slot, bool& resumed) {
    co_await slot->done.GetTask();
    // In the test below this releases the last owner of the source while its TrySetResult is still
    // on the call stack.
    slot.reset();
    resumed = true;
}

TEST(Task, AnAwaiterMayDestroyTheSourceThatResumedIt) {
    auto handle = std::make_shared<Handle>();
    std::shared_ptr<Handle> slot = handle;
    bool resumed = false;
    const Task<> flow = DropsHandleOnResume(slot, resumed);
    // A raw pointer is needed because another shared owner would keep the handle alive and defeat
    // the test. It dangles once TrySetResult returns and must not be used after that.
    Handle* raw = handle.get();
    handle.reset();
    raw->done.TrySetResult();
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
}

TEST(Task, OnCompletedRunsOnceWhenDoneOrAtOnceWhenAlreadyDone) {
    TaskCompletionSource<int> source;
    int calls = 0;
    source.GetTask().OnCompleted([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    source.TrySetResult(1);
    // This second outcome is rejected, so the callback must not run again.
    source.TrySetResult(2);
    EXPECT_EQ(calls, 1);
    // The task is already done, so the callback runs inside this call.
    source.GetTask().OnCompleted([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

}  // namespace
