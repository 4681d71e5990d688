#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Option/Option.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskChainModel.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskDataConfig.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

// The daily chains: what the configuration offers today and what the save holds. Every answer is read at
// the moment of the call; "now" is the corrected clock's local time.
class IDailyTaskAggregate {
public:
    using ModelPtr = std::shared_ptr<const IDailyTaskChainModel>;
    using ConfigPtr = std::shared_ptr<const IDailyTaskDataConfig>;
    using Rewards = PlayerResources::Rewards::PlayerRewardDefinition::Rewards;

    virtual ~IDailyTaskAggregate() = default;

    // The player level is at least the daily tasks' unlock level.
    [[nodiscard]] virtual bool IsDailyTasksUnlocked() const = 0;
    // The player level is exactly the daily tasks' unlock level.
    [[nodiscard]] virtual bool IsAtDailyTaskUnlockLevel() const = 0;
    [[nodiscard]] virtual int32_t GetDailyTaskUnlockLevel() const = 0;
    // False when the model's chain is no longer configured.
    [[nodiscard]] virtual bool IsDailyTaskChainCompleted(const IDailyTaskChainModel& model) const = 0;
    // The first saved model that is active.
    [[nodiscard]] virtual Tarnwick::Common::Option<ModelPtr> GetActiveModel() const = 0;
    // Its deadline, a local wall-clock value, is still ahead.
    [[nodiscard]] virtual bool IsModelAlive(const IDailyTaskChainModel& model) const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<ConfigPtr> GetConfig(std::string_view id) const = 0;
    // Null when the save holds none.
    [[nodiscard]] virtual ModelPtr GetModel(std::string_view id) const = 0;
    // One of today's chains not given yet, at random; null when there is none.
    [[nodiscard]] virtual ConfigPtr GetRandomTodaysSettingThatHasNotBeenStarted() const = 0;
    // 0 without a saved model.
    [[nodiscard]] virtual int32_t GetCompletedTaskCount(std::string_view id) const = 0;
    // 0 without a config.
    [[nodiscard]] virtual int32_t GetTotalTaskCount(std::string_view id) const = 0;
    // The task is the running chain's current one.
    [[nodiscard]] virtual bool IsTaskActive(const TaskData& taskData) const = 0;
    // Alive, its chain runs today and it is not completed.
    [[nodiscard]] virtual bool IsModelActive(const IDailyTaskChainModel& model) const = 0;
    // The first config, in table order, that the save holds a model of.
    [[nodiscard]] virtual Tarnwick::Common::Option<ConfigPtr> GetActiveDailyTaskChainConfig() const = 0;
    [[nodiscard]] virtual bool IsChainActiveToday(std::string_view id) const = 0;
    // A fresh draw of the chain's rewards; empty for an unknown chain.
    [[nodiscard]] virtual Rewards GetSetOfRewardsFromConfig(std::string_view id) const = 0;
    [[nodiscard]] virtual Rewards GetSetOfRewardsFromConfig(const IDailyTaskDataConfig& setting) const = 0;
    // The running chain's current task, none when no chain runs or its config is gone.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<TaskData>> GetActiveModelsActiveTaskData()
        const = 0;
    // Some daily chain lists the task: it is a daily task.
    [[nodiscard]] virtual bool HasDailyTaskSetting(std::string_view taskId) const = 0;
    [[nodiscard]] virtual bool IsLastTaskInDailyTaskChain(std::string_view dailyTaskId,
                                                          std::string_view taskIdentifier) const = 0;

protected:
    IDailyTaskAggregate() = default;
    IDailyTaskAggregate(const IDailyTaskAggregate&) = default;
    IDailyTaskAggregate& operator=(const IDailyTaskAggregate&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
