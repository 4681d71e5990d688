#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "Platform/Di/Inject.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class IReadOnlyTimeTaskModel;
class TaskData;

// The player's progress in a chain as the task cards and the town map show it, and the gem price of
// finishing a shipment's delivery at once. Reads only.
class TaskAggregate {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Optional<TimeTaskAggregate>, TaskSettingsAggregate,
                                        GameSave::IGameSaveController>;

    TaskAggregate(std::shared_ptr<const TimeTaskAggregate> timeTaskAggregate,
                  std::shared_ptr<const TaskSettingsAggregate> taskSettingsAggregate,
                  std::shared_ptr<GameSave::IGameSaveController> gameSaveController);
    virtual ~TaskAggregate() = default;
    TaskAggregate(const TaskAggregate&) = delete;
    TaskAggregate& operator=(const TaskAggregate&) = delete;

    // The first chain record whose name matches ignoring letter case decides.
    [[nodiscard]] bool IsTaskAccepted(std::string_view type) const;
    // (completed, total): the saved completions of the chain's own tasks, and its definitions; (0, 0)
    // while the save has no task progress.
    [[nodiscard]] std::pair<int32_t, int32_t> GetChainCompletionStatus(std::string_view taskType) const;
    // completed / total, 0 for a chain without definitions.
    [[nodiscard]] float GetChainProgress(std::string_view type) const;

    // Gems to finish a shipment's delivery now: one per started 180 seconds left, never below 0.
    [[nodiscard]] int32_t GetSpeedUpPrice(const TaskData& taskData) const;
    [[nodiscard]] virtual int32_t GetSpeedUpPrice(const IReadOnlyTimeTaskModel& task) const;
    [[nodiscard]] static int32_t GetSpeedUpPrice(int32_t seconds);

private:
    [[nodiscard]] int32_t SecondsTillDeliveryDone(std::string_view taskId) const;

    std::shared_ptr<const TimeTaskAggregate> timeTaskAggregate_;
    std::shared_ptr<const TaskSettingsAggregate> taskSettingsAggregate_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
