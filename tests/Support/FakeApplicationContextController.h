/*
 * Replaces the real context controller with one that starts nothing and lets a test decide how a
 * restart proceeds. By default Restart raises the disposal event and returns a finished task. When
 * restarts are held, the test plays both halves itself, first DisposeGameContext and then
 * FinishRestart.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/Root/IApplicationContextController.h"
#include "Quillmoor/Root/IContextStartupRunner.h"

namespace Tarnwick::Quillmoor::Testing {

// Counts restarts; starting does nothing.
class FakeApplicationContextController final : public Root::IApplicationContextController {
public:
    Platform::Async::Task<> Start(
        Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>>,
        Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    void RegisterStartupRunner(std::shared_ptr<Root::IContextStartupRunner> runner) override {
        runners_.push_back(std::move(runner));
    }
    // Counted, and done at once; with `holdRestarts` the old game context stays until DisposeGameContext
    // and the restart ends at FinishRestart.
    Platform::Async::Task<> Restart() override {
        ++restartCount_;
        if (!holdRestarts) {
            // Raised before the task is returned, so the caller gets its finished task only after
            // the disposal event has gone out.
            gameContextDisposed_.Invoke();
            return Platform::Async::Task<>::CompletedTask();
        }
        return restart_.GetTask();
    }
    [[nodiscard]] Platform::Event<>& OnGameContextDisposed() override { return gameContextDisposed_; }
    void DisposeGameContext() { gameContextDisposed_.Invoke(); }
    void FinishRestart() {
        restart_.TrySetResult();
        // A completed source stays completed, so a fresh one is needed for the next held restart
        // to wait. Held restarts requested before this call share one source and end together.
        restart_ = {};
    }

    [[nodiscard]] int RestartCount() const { return restartCount_; }
    bool holdRestarts = false;

private:
    int restartCount_ = 0;
    Platform::Event<> gameContextDisposed_;
    Platform::Async::TaskCompletionSource<> restart_;
    std::vector<std::shared_ptr<Root::IContextStartupRunner>> runners_;
};

}  // namespace Tarnwick::Quillmoor::Testing
