#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Config {
class ILevelRestrictionConfigAttribute;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

class DailyTaskDataRewardEntry;

// One daily chain of the configuration: its tasks in order, its candidate rewards, the local weekdays it
// may run on and the player levels it is given at.
class IDailyTaskDataConfig {
public:
    virtual ~IDailyTaskDataConfig() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& Tasks() const = 0;
    [[nodiscard]] virtual const std::vector<DailyTaskDataRewardEntry>& Rewards() const = 0;
    [[nodiscard]] virtual const std::vector<Platform::DayOfWeek>& ActiveDays() const = 0;
    // None when the row has no restriction.
    [[nodiscard]] virtual Tarnwick::Common::Option<
        std::shared_ptr<const Config::ILevelRestrictionConfigAttribute>>
    LevelRestriction() const = 0;

protected:
    IDailyTaskDataConfig() = default;
    IDailyTaskDataConfig(const IDailyTaskDataConfig&) = default;
    IDailyTaskDataConfig& operator=(const IDailyTaskDataConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
