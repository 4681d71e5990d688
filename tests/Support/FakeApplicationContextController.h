#pragma once

#include <memory>
#include <vector>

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
    Platform::Async::Task<> Restart() override {
        ++restartCount_;
        return Platform::Async::Task<>::CompletedTask();
    }

    [[nodiscard]] int RestartCount() const { return restartCount_; }

private:
    int restartCount_ = 0;
    std::vector<std::shared_ptr<Root::IContextStartupRunner>> runners_;
};

}  // namespace Tarnwick::Quillmoor::Testing
