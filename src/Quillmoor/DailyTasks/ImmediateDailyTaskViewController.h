#pragma once

#include <string>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/DailyTasks/IDailyTaskViewController.h"

namespace Tarnwick::Quillmoor::DailyTasks {

// Stands in until the daily panel is built: every presentation is done at once and the flyers start at the
// screen's centre.
class ImmediateDailyTaskViewController final : public IDailyTaskViewController {
public:
    using Interfaces = Platform::Di::Interfaces<IDailyTaskViewController>;

    Platform::Async::Task<> PartTaskCompleted(std::string dailyTaskId, std::string taskId) override;
    Platform::Async::Task<> DailyTaskCompleted(Rewards rewards,
                                               Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Engine::Vector3 GetTaskUIPosition() const override;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
