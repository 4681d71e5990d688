#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Platform/Di/Inject.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/PromptTutorial/IInitialTaskSelector.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfigExtensions.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Starts, once at every game start, the tasks a save should be running and is not (an older save, a changed
// configuration, an interrupted run): it walks from the story's first task and each reached level's unlocks
// through the completed tasks, their next levels and their unlocks, and asks to start the first task of
// each branch that is neither active nor completed. The start rules still apply.
class EnsureEligibleTaskUnlocks {
public:
    using Inject =
        Platform::Di::Inject<PlayerLevel::IPlayerLevelAggregate, ITaskController, ITaskSettingsAggregate,
                             GameSave::IGameSaveController, PlayerLevel::PlayerLevelTable,
                             PromptTutorial::IInitialTaskSelector, ITaskManager>;

    EnsureEligibleTaskUnlocks(std::shared_ptr<const PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                              std::shared_ptr<ITaskController> taskController,
                              std::shared_ptr<const ITaskSettingsAggregate> taskSettingsAggregate,
                              std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                              std::shared_ptr<const PlayerLevel::PlayerLevelTable> playerLevelConfig,
                              std::shared_ptr<const PromptTutorial::IInitialTaskSelector> initialTaskSelector,
                              std::shared_ptr<ITaskManager> taskManager);
    virtual ~EnsureEligibleTaskUnlocks() = default;
    EnsureEligibleTaskUnlocks(const EnsureEligibleTaskUnlocks&) = delete;
    EnsureEligibleTaskUnlocks& operator=(const EnsureEligibleTaskUnlocks&) = delete;

    virtual void Execute();

private:
    // Each id is looked at once per run, so a cycle of completed tasks ends.
    void CheckTaskTree(const std::string& taskId, std::set<std::string, std::less<>>& visited);
    // Active, or its first exactly matching record is completed.
    [[nodiscard]] bool IsUnlocked(std::string_view taskId) const;
    // Some blocker is not completed; an empty entry or one without definition never is.
    [[nodiscard]] bool IsBlocked(const TaskData& task) const;
    // A looping chain runs one task at a time.
    [[nodiscard]] bool IsLoopingChainRunning(const TaskData& task) const;

    std::shared_ptr<const PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    std::shared_ptr<ITaskController> taskController_;
    std::shared_ptr<const ITaskSettingsAggregate> taskSettingsAggregate_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<const PlayerLevel::PlayerLevelTable> playerLevelConfig_;
    std::shared_ptr<const PromptTutorial::IInitialTaskSelector> initialTaskSelector_;
    // The task facade as the task manager (the same object as the controller in the game): starts with the
    // loaded check, and the next level of a chain.
    std::shared_ptr<ITaskManager> taskManager_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
