/*
 * Holds the badge section of an event's row as plain fields for the JSON reader and shows them
 * through a read-only interface.
 */
#pragma once

#include <optional>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Events/IEventBadgeConfigAttribute.h"

namespace Tarnwick::Quillmoor::Events {

// "Badge" of an "EventsConfig" row: {"PrefabName", "IsTimerEnabled", "IsSticky"}.
class EventBadgeConfigAttribute final : public IEventBadgeConfigAttribute {
public:
    std::optional<std::string> prefabName;
    // Gates the whole badge, not just its countdown: IsEnabled returns it, so a row that leaves it
    // out shows no badge.
    bool isTimerEnabled = false;
    bool isSticky = false;

    [[nodiscard]] Tarnwick::Common::Option<std::string> TemplateName() const override;
    [[nodiscard]] bool IsEnabled() const override { return isTimerEnabled; }
    [[nodiscard]] bool IsSticky() const override { return isSticky; }

    static const Platform::Json::ClassContract<EventBadgeConfigAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Events
