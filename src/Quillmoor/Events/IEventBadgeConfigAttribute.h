/*
 * Read-only view of the badge section of an event's row, reached through IEventConfig's Badge.
 */
#pragma once

#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Events {

// An event's badge on the main screen.
class IEventBadgeConfigAttribute {
public:
    virtual ~IEventBadgeConfigAttribute() = default;

    // None when the row names no template; IEventBadgeController's ShowEventBadge needs a name
    // here.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> TemplateName() const = 0;
    // Decides whether IEventBadgeController's ShowBadge shows anything.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual bool IsSticky() const = 0;

protected:
    IEventBadgeConfigAttribute() = default;
    IEventBadgeConfigAttribute(const IEventBadgeConfigAttribute&) = default;
    IEventBadgeConfigAttribute& operator=(const IEventBadgeConfigAttribute&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
