#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"

namespace Platform::Testing {

// A task controller with no tasks: nothing is active or completed, blockers are done, acceptances go
// nowhere. Fakes override what they use.
class NullTaskController : public Tarnwick::Quillmoor::Gameplay::Tasks::ITaskController {
public:
    [[nodiscard]] std::vector<std::shared_ptr<const Tarnwick::Quillmoor::GameSave::ITaskSaveTask>>
    GetActiveSaveTasks() const override {
        return {};
    }
    [[nodiscard]] bool IsTaskCompleted(std::string_view /*taskId*/) const override { return false; }
    [[nodiscard]] std::vector<std::string> GetCompletedTasksInChain(
        std::string_view /*chainId*/) const override {
        return {};
    }
    void RegisterInstance(Tarnwick::Quillmoor::Gameplay::Tasks::ITaskManager* /*taskManager*/) override {}
    [[nodiscard]] bool AreBlockersCompleted(std::string_view /*taskId*/) const override { return true; }
    [[nodiscard]] Tarnwick::Common::Option<int32_t> GetLevelUpTaskUnlockLevel(
        std::string_view /*taskId*/) const override {
        return {};
    }
    [[nodiscard]] std::vector<std::string> GetBlockerTasks(std::string_view /*taskId*/) const override {
        return {};
    }
    [[nodiscard]] std::vector<std::string> GetActiveTasks() const override { return {}; }
    void AcceptTaskChain(std::string_view /*chainId*/) override {}
};

}  // namespace Platform::Testing
