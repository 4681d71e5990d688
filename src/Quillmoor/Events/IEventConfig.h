/*
 * Gives read access to one row of the events table, split into optional sections. The sections are
 * only forward declared, so code that reads one must include that section's own header. Each is
 * handed out as a shared pointer to const, so a caller may keep it but not change it.
 */
#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Events {

class IEventBadgeConfigAttribute;
class IEventItemsConfigAttribute;
class IEventPopupConfigAttribute;
class IEventRewardsConfigAttribute;
class IEventTasksConfigAttribute;
class IEventTriggerConfigAttribute;

// One configured live event; each section is none when the row leaves it out.
class IEventConfig {
public:
    virtual ~IEventConfig() = default;

    // The name by which IEventsController starts, completes and looks up the event.
    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    // Without a trigger the event is not scheduled by IEventsService.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IEventTriggerConfigAttribute>>
    Trigger() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IEventPopupConfigAttribute>> Popups()
        const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IEventTasksConfigAttribute>> Tasks()
        const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IEventItemsConfigAttribute>> Items()
        const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IEventRewardsConfigAttribute>>
    Rewards() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IEventBadgeConfigAttribute>> Badge()
        const = 0;

protected:
    // Protected, so only implementations can copy and a row cannot be sliced through the
    // interface.
    IEventConfig() = default;
    IEventConfig(const IEventConfig&) = default;
    IEventConfig& operator=(const IEventConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
