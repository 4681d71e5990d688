#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"

namespace Platform::Testing {

// Daily chains that are locked and hold nothing: every question answers no, none or nothing. Fakes override
// what they use. Header-only: it needs the game library, which only the game's tests link.
class NullDailyTaskAggregate : public Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks::IDailyTaskAggregate {
public:
    using IDailyTaskChainModel = Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks::IDailyTaskChainModel;
    using IDailyTaskDataConfig = Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks::IDailyTaskDataConfig;
    using TaskData = Tarnwick::Quillmoor::Gameplay::Tasks::TaskData;

    [[nodiscard]] bool IsDailyTasksUnlocked() const override { return false; }
    [[nodiscard]] bool IsAtDailyTaskUnlockLevel() const override { return false; }
    // Zero does not lock anything by itself: a caller comparing a player level of 1 with it would
    // find the level reached. The locked state rests on the two flags above.
    [[nodiscard]] int32_t GetDailyTaskUnlockLevel() const override { return 0; }
    [[nodiscard]] bool IsDailyTaskChainCompleted(const IDailyTaskChainModel& /*model*/) const override {
        return false;
    }
    // Lookups signal absence in two ways: an empty Option here and in GetConfig, a null pointer in
    // GetModel and the random pick. A caller has to test for the right one.
    [[nodiscard]] Tarnwick::Common::Option<ModelPtr> GetActiveModel() const override { return {}; }
    [[nodiscard]] bool IsModelAlive(const IDailyTaskChainModel& /*model*/) const override { return false; }
    [[nodiscard]] Tarnwick::Common::Option<ConfigPtr> GetConfig(std::string_view /*id*/) const override {
        return {};
    }
    [[nodiscard]] ModelPtr GetModel(std::string_view /*id*/) const override { return nullptr; }
    [[nodiscard]] ConfigPtr GetRandomTodaysSettingThatHasNotBeenStarted() const override { return nullptr; }
    [[nodiscard]] int32_t GetCompletedTaskCount(std::string_view /*id*/) const override { return 0; }
    // With the completed count also 0, progress reads 0 of 0, so a caller must not divide by this
    // total.
    [[nodiscard]] int32_t GetTotalTaskCount(std::string_view /*id*/) const override { return 0; }
    [[nodiscard]] bool IsTaskActive(const TaskData& /*taskData*/) const override { return false; }
    [[nodiscard]] bool IsModelActive(const IDailyTaskChainModel& /*model*/) const override { return false; }
    [[nodiscard]] Tarnwick::Common::Option<ConfigPtr> GetActiveDailyTaskChainConfig() const override {
        return {};
    }
    [[nodiscard]] bool IsChainActiveToday(std::string_view /*id*/) const override { return false; }
    // The two overloads do not call each other. A fake that changes the rewards for both routes
    // overrides both, and overriding just one hides the other name in the derived class.
    [[nodiscard]] Rewards GetSetOfRewardsFromConfig(std::string_view /*id*/) const override { return {}; }
    [[nodiscard]] Rewards GetSetOfRewardsFromConfig(const IDailyTaskDataConfig& /*setting*/) const override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<TaskData>> GetActiveModelsActiveTaskData()
        const override {
        return {};
    }
    [[nodiscard]] bool HasDailyTaskSetting(std::string_view /*taskId*/) const override { return false; }
    // Even the sole task of a chain gets false, so a flow that ends on the last task needs an
    // override.
    [[nodiscard]] bool IsLastTaskInDailyTaskChain(std::string_view /*dailyTaskId*/,
                                                  std::string_view /*taskIdentifier*/) const override {
        return false;
    }
};

}  // namespace Platform::Testing
