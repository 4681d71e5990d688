#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/Messaging/IEnergyConstraintConfigAttribute.h"

namespace Tarnwick::Quillmoor::Messaging {

// One row of "LocalNotificationsConfig": a notification identifier and its optional energy veto.
class ILocalNotificationConfig {
public:
    virtual ~ILocalNotificationConfig() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    // None when the row has none or it is switched off.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IEnergyConstraintConfigAttribute>>
    EnergyConstraint() const = 0;
    // The row as indented JSON, for error messages.
    [[nodiscard]] virtual std::string ToJson() const = 0;

protected:
    ILocalNotificationConfig() = default;
    ILocalNotificationConfig(const ILocalNotificationConfig&) = default;
    ILocalNotificationConfig& operator=(const ILocalNotificationConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
