/*
 * Runs a ContextStartupRunnerList over scripted runners and checks the order of the runners, the
 * token they receive and how a failure ends the start. A test registers its runners on the
 * fixture's list and then calls RunAll, whose task it reads straight away, with no frame loop in
 * between. The runners store the tokens they are given, so the length of that list also tells how
 * often a runner was called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/Root/ContextStartupRunnerList.h"
#include "Quillmoor/Root/IContextStartupRunner.h"

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Tarnwick::Quillmoor::Root::ContextStartupRunnerList;
using Tarnwick::Quillmoor::Root::IContextStartupRunner;

class ScriptedRunner final : public IContextStartupRunner {
public:
    explicit ScriptedRunner(std::function<Task<>()> run) : run_(std::move(run)) {}
    Task<> Run(CancellationToken ct) override {
        // Recorded before the script is called, so a run that throws is still counted.
        tokens.push_back(ct);
        return run_();
    }
    std::vector<CancellationToken> tokens;

private:
    std::function<Task<>()> run_;
};

class StartupRunners : public ::testing::Test {
protected:
    // The runner step both context controllers run at their fixed point of the start.
    ContextStartupRunnerList runners_;
    CancellationTokenSource startSource_;
};

TEST_F(StartupRunners, EachWaitsForThePreviousAndAllGetTheStartToken) {
    TaskCompletionSource<> firstDone;
    const auto first = std::make_shared<ScriptedRunner>([&] { return firstDone.GetTask(); });
    const auto second = std::make_shared<ScriptedRunner>([] { return Task<>::CompletedTask(); });
    runners_.Register(first);
    runners_.Register(second);

    const Task<> start = runners_.RunAll(startSource_.Token());

    EXPECT_EQ(first->tokens.size(), 1u);
    EXPECT_TRUE(second->tokens.empty()) << "B waits for A";
    EXPECT_FALSE(start.IsCompleted());

    // The second runner starts inside this call: the next lines read its token without waiting for
    // anything.
    firstDone.TrySetResult();

    ASSERT_EQ(second->tokens.size(), 1u);
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_TRUE(first->tokens[0] == startSource_.Token());
    EXPECT_TRUE(second->tokens[0] == startSource_.Token());
}

TEST_F(StartupRunners, WithoutRunnersTheStepPassesAtOnce) {
    const Task<> start = runners_.RunAll(startSource_.Token());
    EXPECT_TRUE(start.IsCompletedSuccessfully());
}

TEST_F(StartupRunners, AFailingRunnerEndsTheStartWithItsFailure) {
    const auto failing = std::make_shared<ScriptedRunner>(
        [] { return Task<>::FromException(std::make_exception_ptr(std::runtime_error("profile failed"))); });
    const auto later = std::make_shared<ScriptedRunner>([] { return Task<>::CompletedTask(); });
    runners_.Register(failing);
    runners_.Register(later);

    const Task<> start = runners_.RunAll(startSource_.Token());

    ASSERT_TRUE(start.IsFaulted());
    EXPECT_THROW(start.Result(), std::runtime_error);
    // An empty token list shows that the runner after the failed one was not called.
    EXPECT_TRUE(later->tokens.empty());
}

TEST_F(StartupRunners, ARunnerThatThrowsBeforeReturningAlsoEndsTheStart) {
    const auto throwing =
        std::make_shared<ScriptedRunner>([]() -> Task<> { throw std::logic_error("bad runner"); });
    runners_.Register(throwing);

    const Task<> start = runners_.RunAll(startSource_.Token());

    EXPECT_TRUE(start.IsFaulted());
}

}  // namespace
