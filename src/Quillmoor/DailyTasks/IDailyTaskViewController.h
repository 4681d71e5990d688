#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Vector3.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::DailyTasks {

// The daily panel's presentations of a completed task and of a completed chain.
class IDailyTaskViewController {
public:
    using Rewards = PlayerResources::Rewards::PlayerRewardDefinition::Rewards;

    virtual ~IDailyTaskViewController() = default;

    // One task of the chain was completed.
    virtual Platform::Async::Task<> PartTaskCompleted(std::string dailyTaskId, std::string taskId) = 0;
    // The chain was completed; shows exactly these rewards.
    virtual Platform::Async::Task<> DailyTaskCompleted(Rewards rewards,
                                                       Platform::Async::CancellationToken ct) = 0;
    // Where the task's reward flyers start, in world units.
    [[nodiscard]] virtual Platform::Engine::Vector3 GetTaskUIPosition() const = 0;

protected:
    IDailyTaskViewController() = default;
    IDailyTaskViewController(const IDailyTaskViewController&) = default;
    IDailyTaskViewController& operator=(const IDailyTaskViewController&) = default;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
