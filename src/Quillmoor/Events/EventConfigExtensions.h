#pragma once

#include <cstdint>

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskData;
}

namespace Tarnwick::Quillmoor::Events {

class IEventConfig;
class IEventTriggerConfigAttribute;

// Rules read off an event's row.
class EventConfigExtensions {
public:
    EventConfigExtensions() = delete;

    // The task's chain is one of the event's "TaskChains".
    [[nodiscard]] static bool IsTaskPartOfEvent(const IEventConfig& eventConfig,
                                                const Gameplay::Tasks::TaskData& task);

    // Unix seconds the clock can hold: years 1 to 9999.
    [[nodiscard]] static bool IsWithinClockRange(int64_t epochSeconds);
    // Both trigger times are within the clock's range.
    [[nodiscard]] static bool IsWithinClockRange(const IEventTriggerConfigAttribute& trigger);
    // UTC clock time that many seconds after 1970-01-01T00:00:00, without a zone kind; the seconds must be
    // within the clock's range.
    [[nodiscard]] static Platform::DateTime FromEpochSeconds(int64_t epochSeconds);
};

}  // namespace Tarnwick::Quillmoor::Events
