/*
 * Answers questions about a chain's progress and prices the early end of a delivery. Progress
 * joins two sources: completions come from the task part of the player's save, totals from the
 * task settings. The save is fetched anew on each call, so no result is kept between calls. Prices
 * turn the seconds left, as the time task aggregate gives them, into gems.
 */
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"

#include <algorithm>
#include <cmath>

#include "Common/Utility/AsciiCase.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/GameSave/TaskSaveChain.h"
#include "Quillmoor/GameSave/TaskSaveTask.h"
#include "Quillmoor/Gameplay/Tasks/IReadOnlyTimeTaskModel.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainMembership.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

namespace {

constexpr double kSecondsPerGem = 180.0;

// Null when there is no controller, no save, or no task part in the save, so callers need only one
// check.
std::shared_ptr<const GameSave::IReadOnlyTaskSave> TaskSaveOf(GameSave::IGameSaveController* controller) {
    if (controller == nullptr) {
        return nullptr;
    }
    const auto save = controller->GetReadOnlySave();
    return save ? save->TaskSave().GetOrElse(nullptr) : nullptr;
}

}  // namespace

TaskAggregate::TaskAggregate(std::shared_ptr<const TimeTaskAggregate> timeTaskAggregate,
                             std::shared_ptr<const TaskSettingsAggregate> taskSettingsAggregate,
                             std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : timeTaskAggregate_(std::move(timeTaskAggregate)),
      taskSettingsAggregate_(std::move(taskSettingsAggregate)),
      gameSaveController_(std::move(gameSaveController)) {}

bool TaskAggregate::IsTaskAccepted(std::string_view type) const {
    const auto save = TaskSaveOf(gameSaveController_.get());
    if (!save) {
        return false;
    }
    for (const auto& chain : save->TaskChains()) {
        // Letter case is ignored here, whereas GetChainCompletionStatus matches task ids to the
        // chain exactly.
        if (Tarnwick::Utility::EqualsIgnoreCase(chain.TaskChainID(), type)) {
            return chain.IsAccepted();
        }
    }
    return false;
}

std::pair<int32_t, int32_t> TaskAggregate::GetChainCompletionStatus(std::string_view taskType) const {
    const auto save = TaskSaveOf(gameSaveController_.get());
    if (!save) {
        return {0, 0};
    }
    const auto total = static_cast<int32_t>(taskSettingsAggregate_->GetTasksByType(taskType).size());
    int32_t completed = 0;
    for (const auto& task : save->Tasks()) {
        // The digits-only rule keeps chains with a shared prefix apart: for "Tilda", the id
        // "Tilda3" counts but "TildaRenovates3" does not.
        if (task.IsCompleted() && TaskChainMembership::BelongsTo(task.TaskID(), taskType)) {
            ++completed;
        }
    }
    return {completed, total};
}

float TaskAggregate::GetChainProgress(std::string_view type) const {
    const auto [completed, total] = GetChainCompletionStatus(type);
    // The zero test must come first, as it also covers the (0, 0) given without task progress.
    // With 3 of 12 completed the result is 0.25.
    return total == 0 ? 0.0F : static_cast<float>(completed) / static_cast<float>(total);
}

int32_t TaskAggregate::SecondsTillDeliveryDone(std::string_view taskId) const {
    // The time task aggregate is an optional dependency; without it the seconds are 0, which
    // GetSpeedUpPrice turns into a price of 1.
    return timeTaskAggregate_ ? timeTaskAggregate_->GetSecondsTillDeliveryDone(taskId) : 0;
}

int32_t TaskAggregate::GetSpeedUpPrice(const TaskData& taskData) const {
    return GetSpeedUpPrice(SecondsTillDeliveryDone(taskData.GetId()));
}

int32_t TaskAggregate::GetSpeedUpPrice(const IReadOnlyTimeTaskModel& task) const {
    return GetSpeedUpPrice(SecondsTillDeliveryDone(task.TaskId()));
}

int32_t TaskAggregate::GetSpeedUpPrice(int32_t seconds) {
    // Floor plus one: 0 to 179 seconds cost 1 gem, 180 cost 2 and 400 cost 3. Floor rounds down
    // below zero too, so -1 gives 0 and -200 gives -1, which the max below lifts to 0; a plain
    // integer division would give 1 for -1.
    const auto price = static_cast<int32_t>(std::floor(static_cast<double>(seconds) / kSecondsPerGem)) + 1;
    // A delivery already past its end costs nothing rather than paying gems back.
    return std::max(price, 0);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
