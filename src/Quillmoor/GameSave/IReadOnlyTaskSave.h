#pragma once

#include "Quillmoor/GameSave/ReadOnlyRecordList.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TimeTaskModel;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {
class DailyTaskChainModel;
}

namespace Tarnwick::Quillmoor::GameSave {

class TaskSaveTask;
class TaskSaveChain;

// What features read of the player's progress through tasks, chains, shipments and daily chains: the
// saved lists themselves, reachable only as const.
class IReadOnlyTaskSave {
public:
    virtual ~IReadOnlyTaskSave() = default;

    [[nodiscard]] virtual ReadOnlyRecordList<TaskSaveTask> Tasks() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<TaskSaveChain> TaskChains() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<Gameplay::Tasks::DailyTasks::DailyTaskChainModel> DailyTasks()
        const = 0;
    // Newest first.
    [[nodiscard]] virtual ReadOnlyRecordList<Gameplay::Tasks::TimeTaskModel> ShipmentTasks() const = 0;

protected:
    IReadOnlyTaskSave() = default;
    IReadOnlyTaskSave(const IReadOnlyTaskSave&) = default;
    IReadOnlyTaskSave& operator=(const IReadOnlyTaskSave&) = default;
    IReadOnlyTaskSave(IReadOnlyTaskSave&&) = default;
    IReadOnlyTaskSave& operator=(IReadOnlyTaskSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
