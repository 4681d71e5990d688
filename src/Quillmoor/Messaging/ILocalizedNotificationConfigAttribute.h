/*
 * Describes the text of one notification by localisation terms rather than finished strings,
 * together with an on/off switch. The switch is only reported here; GetMessageConfigs is where a
 * message that is switched off gets dropped.
 */
#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Messaging {

// The localisation terms of a notification's title and body.
class ILocalizedNotificationConfigAttribute {
public:
    virtual ~ILocalizedNotificationConfigAttribute() = default;

    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual const std::string& TitleIdentifier() const = 0;
    [[nodiscard]] virtual const std::string& BodyIdentifier() const = 0;

protected:
    ILocalizedNotificationConfigAttribute() = default;
    ILocalizedNotificationConfigAttribute(const ILocalizedNotificationConfigAttribute&) = default;
    ILocalizedNotificationConfigAttribute& operator=(const ILocalizedNotificationConfigAttribute&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
