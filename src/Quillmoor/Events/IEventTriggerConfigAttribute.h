#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Events {

// When an event runs and from which player level. 0 seconds, or a time the clock cannot hold,
// gives no date.
class IEventTriggerConfigAttribute {
public:
    virtual ~IEventTriggerConfigAttribute() = default;

    [[nodiscard]] virtual int64_t StartEpochTime() const = 0;
    [[nodiscard]] virtual int64_t EndEpochTime() const = 0;
    [[nodiscard]] virtual int32_t RequiredLevel() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> StartTime() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> EndTime() const = 0;

protected:
    IEventTriggerConfigAttribute() = default;
    IEventTriggerConfigAttribute(const IEventTriggerConfigAttribute&) = default;
    IEventTriggerConfigAttribute& operator=(const IEventTriggerConfigAttribute&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
