/*
 * Gathers an event's settings in one row: the JSON reader writes the public fields, and the rest
 * of the program reads them through IEventConfig. Each section is a separate record behind a
 * shared pointer, and its getter offers it as an optional, const interface.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Events/EventBadgeConfigAttribute.h"
#include "Quillmoor/Events/EventItemsConfigAttribute.h"
#include "Quillmoor/Events/EventPopupConfigAttribute.h"
#include "Quillmoor/Events/EventRewardsConfigAttribute.h"
#include "Quillmoor/Events/EventTasksConfigAttribute.h"
#include "Quillmoor/Events/EventTriggerConfigAttribute.h"
#include "Quillmoor/Events/IEventConfig.h"

namespace Tarnwick::Quillmoor::Events {

// A row of the configuration table "EventsConfig"; a section the row leaves out (or gives as null) stays
// null.
class EventConfig final : public IEventConfig {
public:
    // Ties the row to its event: the badge controller records badges under it and looks up both
    // the running event and the row by it.
    std::string identifier;
    // Held by shared pointer, like the sections below, so that null can mark a missing section and
    // a getter can share the record without copying it.
    std::shared_ptr<EventTriggerConfigAttribute> trigger;
    std::shared_ptr<EventPopupConfigAttribute> popups;
    std::shared_ptr<EventTasksConfigAttribute> tasks;
    std::shared_ptr<EventItemsConfigAttribute> items;
    std::shared_ptr<EventRewardsConfigAttribute> rewards;
    std::shared_ptr<EventBadgeConfigAttribute> badge;

    // Refers to the row's own string; code that may outlive the row must copy it, as the badge's
    // tap callback does.
    [[nodiscard]] const std::string& Identifier() const override { return identifier; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IEventTriggerConfigAttribute>> Trigger()
        const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IEventPopupConfigAttribute>> Popups()
        const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IEventTasksConfigAttribute>> Tasks()
        const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IEventItemsConfigAttribute>> Items()
        const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IEventRewardsConfigAttribute>> Rewards()
        const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IEventBadgeConfigAttribute>> Badge()
        const override;

    static const Platform::Json::ClassContract<EventConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Events
