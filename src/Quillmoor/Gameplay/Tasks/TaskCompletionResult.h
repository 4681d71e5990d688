#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskData;

// What one complete-and-grant step did: whether the task completed, the task its chain moved on to, and
// every reward it paid (items included) for the presentation to show.
struct TaskCompletionResult {
    bool Completed = false;
    Tarnwick::Common::Option<std::shared_ptr<TaskData>> FollowOn;
    PlayerResources::Rewards::PlayerRewardDefinition::Rewards Rewards;
    // Why the task was not completed; empty when it was.
    std::string Refusal;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
