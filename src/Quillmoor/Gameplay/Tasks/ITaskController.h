#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::GameSave {
class ITaskSaveTask;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class ITaskManager;

// The task chains and their tasks as the save records them, and the container's way to the scene's task
// manager (the same object is also bound as ITaskManager and forwards to it).
class ITaskController {
public:
    virtual ~ITaskController() = default;

    // The active records in save order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<const GameSave::ITaskSaveTask>> GetActiveSaveTasks()
        const = 0;
    // The first record whose id matches ignoring letter case decides.
    [[nodiscard]] virtual bool IsTaskCompleted(std::string_view taskId) const = 0;
    // The chain's completed task ids by level.
    [[nodiscard]] virtual std::vector<std::string> GetCompletedTasksInChain(
        std::string_view chainId) const = 0;
    // Not owned: the manager registers null before it goes.
    virtual void RegisterInstance(ITaskManager* taskManager) = 0;
    // Every blocker of the task is completed; true when it has none.
    [[nodiscard]] virtual bool AreBlockersCompleted(std::string_view taskId) const = 0;
    // The lowest level whose level-up starts the task.
    [[nodiscard]] virtual Tarnwick::Common::Option<int32_t> GetLevelUpTaskUnlockLevel(
        std::string_view taskId) const = 0;
    // The task's blockers without empty entries.
    [[nodiscard]] virtual std::vector<std::string> GetBlockerTasks(std::string_view taskId) const = 0;
    // The ids of the active records in save order.
    [[nodiscard]] virtual std::vector<std::string> GetActiveTasks() const = 0;
    virtual void AcceptTaskChain(std::string_view chainId) = 0;

protected:
    ITaskController() = default;
    ITaskController(const ITaskController&) = default;
    ITaskController& operator=(const ITaskController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
