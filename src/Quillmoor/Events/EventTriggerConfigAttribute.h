/*
 * Keeps an event's window as raw epoch numbers beside the level it requires, and offers both times
 * as optional dates too.
 */
#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Events/IEventTriggerConfigAttribute.h"

namespace Tarnwick::Quillmoor::Events {

// "Trigger" of an "EventsConfig" row: {"StartEpochTime", "EndEpochTime", "RequiredLevel"}.
class EventTriggerConfigAttribute final : public IEventTriggerConfigAttribute {
public:
    int64_t startEpochTime = 0;
    int64_t endEpochTime = 0;
    // The level is a minimum: with 5, EventsController lets level 5 start the event but not level
    // 4.
    int32_t requiredLevel = 0;

    [[nodiscard]] int64_t StartEpochTime() const override { return startEpochTime; }
    [[nodiscard]] int64_t EndEpochTime() const override { return endEpochTime; }
    [[nodiscard]] int32_t RequiredLevel() const override { return requiredLevel; }
    // Callers must handle an absent time; EventsController's task clean-up counts it as neither
    // before nor after now.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> StartTime() const override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> EndTime() const override;

    static const Platform::Json::ClassContract<EventTriggerConfigAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Events
