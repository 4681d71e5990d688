/*
 * Checks how WhenAll and WhenAny turn several tasks into one result. Most inputs come from
 * TaskCompletionSource, so a test decides the exact order in which tasks end, and completion
 * reaches the combined task without a frame being run. WhenAll waits for its whole list and
 * reports by list position, whereas WhenAny settles on the first task to end, whatever its
 * outcome.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/Delay.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Async/WhenAny.h"
#include "Support/FrameHost.h"

namespace {

using namespace Platform::Async;
using Platform::Testing::FrameHost;

std::exception_ptr Error(const char* what) {
    return std::make_exception_ptr(std::runtime_error(what));
}

// Result rethrows the stored exception, which is how its text is recovered. An empty string means
// that nothing was thrown, so callers pass a task that has already ended.
std::string Message(const Task<>& task) {
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(WhenAll, AFailingAndASlowTaskThrowOnlyAfterBothEnd) {
    FrameHost host(100);
    TaskCompletionSource<> failing;
    const Task<> slow = Delay(1000);
    const Task<> all = WhenAll(failing.GetTask(), slow);
    host.RunFrame();
    failing.TrySetException(Error("no network"));
    // With 100 ms frames, 1 + 8 frames bring the delay to 900 of its 1000 ms. The failure is
    // already known, but WhenAll holds it back until the tenth frame ends the slow task.
    host.RunFrames(8);
    EXPECT_FALSE(all.IsCompleted());
    host.RunFrame();
    EXPECT_TRUE(slow.IsCompletedSuccessfully());
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_EQ(Message(all), "no network");
}

TEST(WhenAll, RethrowsTheFirstFailureInListOrder) {
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    TaskCompletionSource<> c;
    const Task<> all = WhenAll(std::vector<Task<>>{a.GetTask(), b.GetTask(), c.GetTask()});
    // The third task fails first in time, but the second stands earlier in the list, so its error
    // is the one reported once the first task ends.
    c.TrySetException(Error("third"));
    b.TrySetException(Error("second"));
    EXPECT_FALSE(all.IsCompleted());
    a.TrySetResult();
    EXPECT_EQ(Message(all), "second");
}

// The inputs have already ended, so the combined status can be read straight away. An empty list
// counts as success, and a fault outranks a cancellation even when the canceled task comes first.
TEST(WhenAll, OutcomeTable) {
    struct Case {
        const char* name;
        std::vector<Task<>> tasks;
        TaskStatus expected;
    };
    const std::vector<Case> cases = {
        {"empty", {}, TaskStatus::Succeeded},
        {"all done", {Task<>::CompletedTask(), Task<>::CompletedTask()}, TaskStatus::Succeeded},
        {"one canceled", {Task<>::CompletedTask(), Task<>::FromCanceled()}, TaskStatus::Canceled},
        {"fault beats cancel",
         {Task<>::FromCanceled(), Task<>::FromException(Error("x"))},
         TaskStatus::Faulted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WhenAll(c.tasks).Status(), c.expected);
    }
}

TEST(WhenAll, CollectsValuesInListOrder) {
    TaskCompletionSource<int> first;
    TaskCompletionSource<int> second;
    const Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{first.GetTask(), second.GetTask()});
    // Completed in reverse on purpose: values are placed by list position, not by time of arrival.
    second.TrySetResult(2);
    first.TrySetResult(1);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
}

TEST(WhenAny, GivesTheIndexOfTheFirstToEnd) {
    TaskCompletionSource<> close;
    TaskCompletionSource<> background;
    const Task<int> any = WhenAny(close.GetTask(), background.GetTask());
    EXPECT_FALSE(any.IsCompleted());
    // The second task ends first, so the index is 1 and stays 1 when the other ends afterwards.
    background.TrySetResult();
    close.TrySetResult();
    EXPECT_EQ(any.Result(), 1);

    // Two tasks are already complete, at indexes 1 and 2; the lower index wins the tie, and the
    // pending task at 0 is passed over.
    EXPECT_EQ(WhenAny(std::vector<Task<>>{TaskCompletionSource<>().GetTask(), Task<>::CompletedTask(),
                                          Task<>::CompletedTask()})
                  .Result(),
              1);
}

TEST(WhenAny, AFailedOrCanceledWinnerFailsTheResult) {
    TaskCompletionSource<> pending;
    TaskCompletionSource<> failing;
    const Task<int> any = WhenAny(pending.GetTask(), failing.GetTask());
    failing.TrySetException(Error("bad"));
    // The winner's failure replaces the index, even though the other task is still pending.
    EXPECT_THROW((void)any.Result(), std::runtime_error);

    TaskCompletionSource<int> canceled;
    // Mixes a task that carries an int with one that carries nothing; the result is still an
    // index.
    const Task<int> anyCanceled = WhenAny(canceled.GetTask(), pending.GetTask());
    canceled.TrySetCanceled();
    EXPECT_TRUE(anyCanceled.IsCanceled());
}

TEST(WhenAny, NeedsAtLeastOneTask) {
    // With no tasks there could never be a winner. The exception comes from the call itself, not
    // from a returned task.
    EXPECT_THROW((void)WhenAny(std::vector<Task<>>{}), std::invalid_argument);
}

}  // namespace
