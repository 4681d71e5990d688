#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// A row of the daily task table, as features read it (stand-in until its feature lands).
class IDailyTaskDataConfig {
public:
    virtual ~IDailyTaskDataConfig() = default;

protected:
    IDailyTaskDataConfig() = default;
    IDailyTaskDataConfig(const IDailyTaskDataConfig&) = default;
    IDailyTaskDataConfig& operator=(const IDailyTaskDataConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
