#pragma once

#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::DailyTasks {

// The chain's rewards in the order the chest lets them out.
struct DailyTaskRewardViewPayload {
    PlayerResources::Rewards::PlayerRewardDefinition::Rewards Rewards;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
