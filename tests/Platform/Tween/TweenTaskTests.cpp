/*
 * Checks the bridge from tweens to tasks: a task made from a tween ends when the tween completes,
 * is killed, or has its token cancelled. The tests keep both the tween handle and the task, run
 * frames or cancel, and compare the two states. Cancelling takes effect inside the call, without
 * waiting for a frame.
 */
#include <gtest/gtest.h>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Tween/TweenTask.h"
#include "TweenFixture.h"

namespace Platform::Tween::Testing {
namespace {

using Async::CancellationTokenSource;
using Async::Task;

class TweenTaskTest : public TweenFixture {};

TEST_F(TweenTaskTest, CompletesWhenTheTweenCompletes) {
    Tween tween = ToValue(1, 0.1F);
    const Task<> done = ToTask(tween);
    RunMs(90);
    EXPECT_FALSE(done.IsCompleted());
    RunMs(10);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
}

TEST_F(TweenTaskTest, AwaitingFromACoroutineResumesAfterTheEnd) {
    int step = 0;
    // The coroutine reaches the captured step through the lambda object, so flow must stay alive
    // until the coroutine has finished. A temporary lambda would be gone before the resume.
    auto flow = [&]() -> Task<> {
        step = 1;
        co_await ToTask(ToValue(1, 0.05F));
        step = 2;
    };
    // The body runs at once up to its first co_await, so step is 1 before a frame has passed.
    const Task<> run = flow();
    EXPECT_EQ(step, 1);
    RunMs(50);
    EXPECT_EQ(step, 2);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(TweenTaskTest, CancellingKillsTheTweenAndEndsTheAwaitAsTheCallerChose) {
    struct Case {
        TweenCancelBehaviour behaviour;
        // Whether the task ends as cancelled; otherwise it ends normally.
        bool canceled;
        bool completed;  // the tween reached its end value
        // Whether the tween is still active after the cancel.
        bool alive;
    };
    const Case cases[] = {
        {TweenCancelBehaviour::Kill, false, false, false},
        {TweenCancelBehaviour::KillAndCancelAwait, true, false, false},
        {TweenCancelBehaviour::Complete, false, true, false},
        {TweenCancelBehaviour::CompleteAndCancelAwait, true, true, false},
        {TweenCancelBehaviour::CancelAwait, true, false, true},
    };
    for (const Case& c : cases) {
        // The fixture's value is shared by the cases. Left at 10 by a completing case, it would
        // make the next tween start at its end and the check for reaching 10 meaningless.
        value = 0;
        CancellationTokenSource source;
        Tween tween = ToValue(10, 1);
        const Task<> done = ToTask(tween, source.Token(), c.behaviour);
        // A tenth of the tween: under the default OutQuad the value is about 1.9, so reading 10
        // later can come only from completing.
        RunMs(100);
        source.Cancel();
        ASSERT_TRUE(done.IsCompleted());
        EXPECT_EQ(done.IsCanceled(), c.canceled);
        EXPECT_EQ(value == 10, c.completed);
        EXPECT_EQ(tween.IsActive(), c.alive);
        EXPECT_EQ(source.RegistrationCount(), 0U);
        // After CancelAwait the tween is still running; killing it here keeps it from writing to
        // the shared value later. In the other cases it has already ended.
        tween.Kill();
    }
}

TEST_F(TweenTaskTest, AnAlreadyCancelledTokenKillsTheTweenAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    Tween tween = ToValue(1, 1);
    // With no behaviour given, a cancelled token kills the tween and cancels the task, as
    // KillAndCancelAwait does.
    const Task<> done = ToTask(tween, source.Token());
    EXPECT_TRUE(done.IsCanceled());
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTaskTest, TheTokenRegistrationIsDroppedWhenTheTweenEnds) {
    CancellationTokenSource source;
    const Task<> done = ToTask(ToValue(1, 0.05F), source.Token());
    EXPECT_EQ(source.RegistrationCount(), 1U);
    // The source outlives the tween here, so the finished tween has to remove its own
    // registration.
    RunMs(50);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(source.RegistrationCount(), 0U);
}

TEST_F(TweenTaskTest, KilledOrMissingTweensAreAlreadyDone) {
    Tween killed = ToValue(1, 1);
    const Task<> pending = ToTask(killed);
    // A kill without a token counts as a normal end, so an awaiting caller goes on instead of
    // being left hanging.
    killed.Kill();
    EXPECT_TRUE(pending.IsCompletedSuccessfully());
    EXPECT_TRUE(ToTask(killed).IsCompletedSuccessfully());
    EXPECT_TRUE(ToTask(Tween()).IsCompletedSuccessfully());
}

TEST_F(TweenTaskTest, AnAwaitedPausedTweenWaitsUntilPlayed) {
    Tween tween = ToValue(1, 0.05F);
    tween.Pause();
    const Task<> done = ToTask(tween);
    // Four times the tween's duration passes, yet a pause is not an end and the task stays open.
    RunMs(200);
    EXPECT_FALSE(done.IsCompleted());
    tween.Play();
    RunMs(50);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Platform::Tween::Testing
