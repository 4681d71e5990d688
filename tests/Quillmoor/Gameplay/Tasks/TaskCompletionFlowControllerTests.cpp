/*
 * Checks a queue of asynchronous steps that run strictly one after another once
 * ExecutePostFlowTasks is called. Each step writes its name to started when it begins, which gives
 * the tests the order. Steps held open by a completion source show what the queue does while one
 * is pending, succeeds or fails.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletionFlowController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Steps = std::vector<std::string>;

class TaskCompletionFlowControllerTest : public ::testing::Test {
protected:
    // A step that notes its start and ends when `done` is set.
    ITaskCompletionFlowController::Step Waiting(const std::string& name, const TaskCompletionSource<>& done) {
        // The copy of done shares its task with the test's own, so completing it in the test ends
        // this step.
        return [this, name, done] {
            started.push_back(name);
            return done.GetTask();
        };
    }
    ITaskCompletionFlowController::Step Immediate(const std::string& name) {
        return [this, name] {
            started.push_back(name);
            return Task<>::CompletedTask();
        };
    }

    TaskCompletionFlowController queue;
    Steps started;
};

TEST_F(TaskCompletionFlowControllerTest, AnEmptyQueueCompletesAtOnce) {
    EXPECT_TRUE(queue.ExecutePostFlowTasks().IsCompletedSuccessfully());
}

TEST_F(TaskCompletionFlowControllerTest, StepsRunOneAfterAnotherAndThoseAddedMeanwhileJoinTheRun) {
    const TaskCompletionSource<> aDone;
    queue.RegisterPostFlowTask([this, aDone] {
        started.push_back("A");
        // C is registered while A is already running and B is waiting, so it lands behind B in the
        // same run.
        queue.RegisterPostFlowTask(Immediate("C"));
        return aDone.GetTask();
    });
    queue.RegisterPostFlowTask(Immediate("B"));

    const auto run = queue.ExecutePostFlowTasks();
    EXPECT_EQ(started, (Steps{"A"})) << "B waits for A";
    EXPECT_FALSE(run.IsCompleted());

    // The run continues inside this call: B and C have both started by the time it returns,
    // without a frame or a wait.
    aDone.TrySetResult();
    EXPECT_EQ(started, (Steps{"A", "B", "C"}));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(queue.ExecutePostFlowTasks().IsCompletedSuccessfully()) << "nothing left";
    EXPECT_EQ(started.size(), 3U);
}

TEST_F(TaskCompletionFlowControllerTest, AFailingStepEndsTheRunAndTheRestWaitsForTheNext) {
    const TaskCompletionSource<> aDone;
    queue.RegisterPostFlowTask(Waiting("A", aDone));
    queue.RegisterPostFlowTask(Immediate("B"));

    const auto failed = queue.ExecutePostFlowTasks();
    // The step's exception becomes the run's own, and Result() throws it again with its original
    // type.
    aDone.TrySetException(std::make_exception_ptr(std::runtime_error("popup failed")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_EQ(started, (Steps{"A"}));

    // A left the queue although it failed. B stayed in it and needs this second call to run.
    EXPECT_TRUE(queue.ExecutePostFlowTasks().IsCompletedSuccessfully());
    EXPECT_EQ(started, (Steps{"A", "B"})) << "A is not run again";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
