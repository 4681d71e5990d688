/*
 * Abstract read side of one given daily chain: its id, its progress count and its deadline, with
 * no way to change them.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Platform {
class DateTime;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

// What features read of a daily task chain the player has been given.
class IDailyTaskChainModel {
public:
    virtual ~IDailyTaskChainModel() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    [[nodiscard]] virtual int32_t CompletedTaskCount() const = 0;
    // Local time, not UTC, so it must be compared with a local now.
    [[nodiscard]] virtual const Platform::DateTime& Deadline() const = 0;

protected:
    // Protected copying and moving keeps outside code from slicing a model through this base.
    IDailyTaskChainModel() = default;
    IDailyTaskChainModel(const IDailyTaskChainModel&) = default;
    IDailyTaskChainModel& operator=(const IDailyTaskChainModel&) = default;
    IDailyTaskChainModel(IDailyTaskChainModel&&) = default;
    IDailyTaskChainModel& operator=(IDailyTaskChainModel&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
