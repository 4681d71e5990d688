/*
 * Checks the life of a UI handle: the phases start, enter idle, exit idle and complete, plus an
 * optional result, each of which ends once as done or cancelled. Tests drive the handle through
 * its interface and await it through the concrete object, the same split that the compile-time
 * checks enforce. Small coroutines write each outcome to a shared log, so the order of the log is
 * the order in which waiters resumed. Continuations run inside the driving call, which is why the
 * log can be checked right after it with no frame or loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/SuppressCancellationThrow.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/UI/Core/IUIHandle.h"
#include "Quillmoor/UI/Core/IUIHandleWithResult.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace {

using Platform::Async::Task;
using Tarnwick::UI::IUIHandle;
using Tarnwick::UI::IUIHandleWithResult;
using Tarnwick::UI::UIHandleBase;
using Tarnwick::UI::UIHandleWithResultBase;

// Adds nothing, so that the base class is tested on its own behaviour without a result.
class PlainHandle final : public UIHandleBase {};

// Watches its own cancellation hook: how often it ran and what the result looked like around the base's.
class ChoiceHandle final : public UIHandleWithResultBase<int> {
public:
    int cancelHooks = 0;
    bool resultPendingBeforeBase = false;
    bool resultCanceledAfterBase = false;

protected:
    void OnCancel() override {
        ++cancelHooks;
        resultPendingBeforeBase = !OnResult().IsCompleted();
        // This call is what cancels the result. An override that left it out would keep everyone
        // awaiting the result pending.
        UIHandleWithResultBase<int>::OnCancel();
        resultCanceledAfterBase = OnResult().IsCanceled();
    }
};

// Only the screen root, holding the interface, may drive a handle.
template <class H>
concept DrivableAsIs = requires(H& handle) {
    handle.SetStarted();
}
|| requires(H& handle) {
    handle.Cancel();
};
template <class H>
concept TakesResultAsIs = requires(H& handle) {
    handle.SetResult(1);
};
// The concept holds if either call compiles, so its negation proves that neither SetStarted nor
// Cancel can be reached on the concrete type.
static_assert(!DrivableAsIs<PlainHandle>);
static_assert(!DrivableAsIs<ChoiceHandle>);
static_assert(!TakesResultAsIs<ChoiceHandle>);
static_assert(DrivableAsIs<IUIHandle>);
static_assert(TakesResultAsIs<IUIHandleWithResult<int>>);

using Log = std::vector<std::string>;

// The phase and the name are taken by value and live in the coroutine, but the log is a reference
// and must outlive the wait. Cancellation comes back as a bool, so both outcomes reach the log
// line.
Task<> Record(Task<> phase, Log& log, std::string name) {
    const bool canceled = co_await Platform::Async::SuppressCancellationThrow(phase);
    log.push_back(name + (canceled ? " canceled" : " done"));
}

// Needs the value as well, so it awaits directly and catches the cancellation. A result of 7 would
// be logged as "result 7".
Task<> RecordValue(Task<int> phase, Log& log, std::string name) {
    try {
        const int value = co_await phase;
        log.push_back(name + " " + std::to_string(value));
    } catch (const Platform::Async::OperationCanceledException&) {
        log.push_back(name + " canceled");
    }
}

struct ChoiceFixture {
    // Must stay above the driver, which is initialised by dereferencing it.
    std::shared_ptr<ChoiceHandle> handle = std::make_shared<ChoiceHandle>();
    IUIHandleWithResult<int>& driver = *handle;
};

TEST(UIHandleTest, PhasesCompleteInOrderForAwaitersBeforeAndAfter) {
    auto handle = std::make_shared<PlainHandle>();
    IUIHandle& driver = *handle;
    Log log;
    std::vector<Task<>> waits;
    // Complete is awaited first yet logged last: the phases decide the order, not the
    // registration. Two waiters on the same phase resume in the order they arrived.
    waits.push_back(Record(handle->OnComplete(), log, "complete"));
    waits.push_back(Record(handle->OnStart(), log, "start"));
    waits.push_back(Record(handle->OnStart(), log, "start again"));

    driver.SetStarted();
    // Nobody awaits the two idle phases here, so they add nothing to the log.
    driver.SetEnterIdle();
    driver.SetExitIdle();
    EXPECT_EQ(log, (Log{"start done", "start again done"}));

    driver.SetComplete();
    EXPECT_EQ(log, (Log{"start done", "start again done", "complete done"}));

    // Awaiting a phase that already ended continues at once.
    const Task<> late = Record(handle->OnComplete(), log, "late");
    EXPECT_TRUE(late.IsCompletedSuccessfully());
    EXPECT_EQ(log.back(), "late done");
}

TEST(UIHandleTest, CancelDuringIdleCancelsTheRestInPhaseOrder) {
    ChoiceFixture f;
    f.driver.SetStarted();
    f.driver.SetEnterIdle();
    Log log;
    std::vector<Task<>> waits;
    // Registered against the expected order on purpose, so the log shows the order of
    // cancellation: the open phases first, then the result, then the combined wait.
    waits.push_back(RecordValue(f.handle->OnResult(), log, "result"));
    waits.push_back(RecordValue(f.handle->OnCompleteWithResult(), log, "complete with result"));
    waits.push_back(Record(f.handle->OnComplete(), log, "complete"));
    waits.push_back(Record(f.handle->OnExitIdle(), log, "exit idle"));

    f.driver.Cancel();

    EXPECT_EQ(log, (Log{"exit idle canceled", "complete canceled", "result canceled",
                        "complete with result canceled"}));
    // Phases that ended before the cancel keep their success; only exit idle and complete were
    // still open.
    EXPECT_TRUE(f.handle->OnStart().IsCompletedSuccessfully());
    EXPECT_TRUE(f.handle->OnEnterIdle().IsCompletedSuccessfully());
    EXPECT_TRUE(f.handle->OnExitIdle().IsCanceled());
    EXPECT_TRUE(f.handle->OnComplete().IsCanceled());
    EXPECT_TRUE(f.handle->OnResult().IsCanceled());
    EXPECT_TRUE(f.handle->OnCompleteWithResult().IsCanceled());
    // The result is cancelled inside the hook, after the base's part of it.
    EXPECT_EQ(f.handle->cancelHooks, 1);
    EXPECT_TRUE(f.handle->resultPendingBeforeBase);
    EXPECT_TRUE(f.handle->resultCanceledAfterBase);
}

TEST(UIHandleTest, CancelAfterCompletionKeepsEveryOutcomeAndStillRunsTheHook) {
    ChoiceFixture f;
    f.driver.SetStarted();
    f.driver.SetEnterIdle();
    f.driver.SetResult(7);
    f.driver.SetExitIdle();
    f.driver.SetComplete();

    // Nothing is left to cancel, so the result stays 7, but the hook still runs once. Code in an
    // OnCancel override must therefore cope with a handle that has already completed.
    f.driver.Cancel();

    for (const Task<>& phase :
         {f.handle->OnStart(), f.handle->OnEnterIdle(), f.handle->OnExitIdle(), f.handle->OnComplete()}) {
        EXPECT_TRUE(phase.IsCompletedSuccessfully());
    }
    EXPECT_EQ(f.handle->OnResult().Result(), 7);
    EXPECT_EQ(f.handle->OnCompleteWithResult().Result(), 7);
    EXPECT_EQ(f.handle->cancelHooks, 1);
}

TEST(UIHandleTest, ResultSetThenCanceledWhileHidingKeepsTheResultButNotTheCompletion) {
    ChoiceFixture f;
    f.driver.SetStarted();
    f.driver.SetEnterIdle();
    f.driver.SetResult(3);
    f.driver.SetExitIdle();
    // The combined wait needs both the result and the completion. The result 3 is there, but the
    // screen is still hiding, so it stays pending and the cancel below ends it as cancelled.
    const Task<int> waitingForTheEnd = f.handle->OnCompleteWithResult();
    EXPECT_FALSE(waitingForTheEnd.IsCompleted());

    f.driver.Cancel();

    EXPECT_EQ(f.handle->OnResult().Result(), 3);
    EXPECT_TRUE(f.handle->OnComplete().IsCanceled());
    EXPECT_TRUE(waitingForTheEnd.IsCanceled());
    EXPECT_TRUE(f.handle->OnCompleteWithResult().IsCanceled());
}

TEST(UIHandleTest, OnlyTheFirstCompletionCounts) {
    ChoiceFixture f;
    // No phase was started before this, so the setters do not insist on phase order. The second
    // result, 2, is ignored without an error and 1 stays.
    f.driver.SetResult(1);
    f.driver.SetResult(2);
    f.driver.SetComplete();
    f.driver.SetComplete();
    f.driver.Cancel();

    EXPECT_EQ(f.handle->OnResult().Result(), 1);
    EXPECT_EQ(f.handle->OnCompleteWithResult().Result(), 1);
    EXPECT_TRUE(f.handle->OnComplete().IsCompletedSuccessfully());

    // And a cancelled phase stays cancelled.
    auto canceled = std::make_shared<PlainHandle>();
    IUIHandle& driver = *canceled;
    // The same rule the other way round: a start that comes after the cancel cannot revive the
    // phase.
    driver.Cancel();
    driver.SetStarted();
    EXPECT_TRUE(canceled->OnStart().IsCanceled());
}

TEST(UIHandleTest, EachReadOfCompleteWithResultIsANewWaitWithTheSameValue) {
    ChoiceFixture f;
    const Task<int> first = f.handle->OnCompleteWithResult();
    const Task<int> second = f.handle->OnCompleteWithResult();
    // Different states mean that each call builds its own wait, so one caller's wait is not shared
    // with another's.
    EXPECT_NE(first.State(), second.State());

    f.driver.SetResult(42);
    EXPECT_FALSE(first.IsCompleted());  // the screen has not gone yet
    f.driver.SetExitIdle();
    f.driver.SetComplete();

    // Both waits were taken before the result existed and still receive 42 once the completion
    // follows.
    EXPECT_EQ(first.Result(), 42);
    EXPECT_EQ(second.Result(), 42);
}

TEST(UIHandleTest, AWaitOutlivingItsHandleIsDroppedSafely) {
    // The log and the wait live outside the block and so outlast the handle. The log comes first,
    // since the coroutine refers to it.
    Log log;
    Task<> wait;
    {
        ChoiceFixture f;
        // The result alone does not finish the wait, so it is still suspended when the fixture
        // drops the last owner of the handle.
        f.driver.SetResult(5);
        wait = RecordValue(f.handle->OnCompleteWithResult(), log, "complete with result");
    }
    // Nothing can finish the wait any more; it must neither resume nor touch the gone handle.
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_TRUE(log.empty());
}

}  // namespace
