/*
 * Holds one notification row as it is read from JSON, with private fields that JsonContract maps
 * to their keys. Readers go through the accessors, and EnergyConstraint() hides a constraint that
 * is switched off.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Messaging/EnergyConstraintConfigAttribute.h"
#include "Quillmoor/Messaging/ILocalNotificationConfig.h"

namespace Tarnwick::Quillmoor::Messaging {

// A row of "LocalNotificationsConfig": {"Identifier", "EnergyConstraint"?}.
class LocalNotificationConfig final : public ILocalNotificationConfig {
public:
    // Leaves the identifier empty and the constraint null.
    LocalNotificationConfig() = default;
    LocalNotificationConfig(std::string identifier,
                            std::shared_ptr<EnergyConstraintConfigAttribute> energyConstraint);

    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IEnergyConstraintConfigAttribute>>
    EnergyConstraint() const override;
    [[nodiscard]] std::string ToJson() const override;

    static const Platform::Json::ClassContract<LocalNotificationConfig>& JsonContract();

private:
    std::string identifier_;
    // Null when the row has no constraint, so test it before use.
    std::shared_ptr<EnergyConstraintConfigAttribute> energyConstraint_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
