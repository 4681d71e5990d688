/*
 * Holds one daily chain as configured: which tasks it lists, what it may reward, on which days it
 * runs and, optionally, for which player levels. Consumers see it through the interface's const
 * getters, while the JSON contract fills the private members behind them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskDataRewardEntry.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskDataConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

// A row of the "DailyTaskData" table.
class DailyTaskDataConfig final : public IDailyTaskDataConfig {
public:
    DailyTaskDataConfig();
    // The arguments are taken by value and moved into the row, so a caller that passes temporaries
    // pays for no copies. Leaving out the last one means a row with no level restriction.
    DailyTaskDataConfig(
        std::string identifier, std::vector<std::string> tasks, std::vector<DailyTaskDataRewardEntry> rewards,
        std::vector<Platform::DayOfWeek> activeDays,
        std::shared_ptr<const Config::ILevelRestrictionConfigAttribute> levelRestriction = nullptr);

    // This getter and the three after it return references into the row, which must outlive their
    // use.
    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    [[nodiscard]] const std::vector<std::string>& Tasks() const override { return tasks_; }
    [[nodiscard]] const std::vector<DailyTaskDataRewardEntry>& Rewards() const override { return rewards_; }
    [[nodiscard]] const std::vector<Platform::DayOfWeek>& ActiveDays() const override { return activeDays_; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Config::ILevelRestrictionConfigAttribute>>
    LevelRestriction() const override;

    static const Platform::Json::ClassContract<DailyTaskDataConfig>& JsonContract();

private:
    std::string identifier_;
    std::vector<std::string> tasks_;
    std::vector<DailyTaskDataRewardEntry> rewards_;
    std::vector<Platform::DayOfWeek> activeDays_;
    // Null when the row has no restriction. Copying the pointer shares the object instead of
    // cloning it, and const keeps one holder from changing it for the others.
    std::shared_ptr<const Config::ILevelRestrictionConfigAttribute> levelRestriction_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
