/*
 * Implements the constructors, accessors and JSON contracts of five configuration types. Each
 * contract ties a JSON key to a private field, which is why it is a static member of its class.
 * The two attribute types also inherit the contract of ConfigAttributeBase, where their on/off
 * switch is stored. The accessors differ on that switch: an energy constraint that is off is
 * reported as absent, while a message is handed out whatever its state.
 */
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Messaging/EnergyConstraintConfigAttribute.h"
#include "Quillmoor/Messaging/LocalNotificationConfig.h"
#include "Quillmoor/Messaging/LocalNotificationMessageConfig.h"
#include "Quillmoor/Messaging/LocalNotificationsGeneralConfig.h"
#include "Quillmoor/Messaging/LocalizedNotificationConfigAttribute.h"

namespace Tarnwick::Quillmoor::Messaging {

EnergyConstraintConfigAttribute::EnergyConstraintConfigAttribute(bool isEnabled, int32_t minEnergy)
    : minEnergy_(minEnergy) {
    // Set in the body because a constructor's initialiser list cannot name a field that belongs to
    // a base class.
    IsEnabled = isEnabled;
}

const Platform::Json::ClassContract<EnergyConstraintConfigAttribute>&
EnergyConstraintConfigAttribute::JsonContract() {
    using C = EnergyConstraintConfigAttribute;
    // A local static is built once, on the first call, and later calls return the same object, so
    // the reference stays valid for callers. The other contracts here work the same way.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Inherit(Config::ConfigAttributeBase::JsonContract())
                                     .Field("MinEnergy", &C::minEnergy_);
    return contract;
}

LocalNotificationConfig::LocalNotificationConfig(
    std::string identifier, std::shared_ptr<EnergyConstraintConfigAttribute> energyConstraint)
    : identifier_(std::move(identifier)), energyConstraint_(std::move(energyConstraint)) {}

Tarnwick::Common::Option<std::shared_ptr<const IEnergyConstraintConfigAttribute>>
LocalNotificationConfig::EnergyConstraint() const {
    // The null test must come first, since the second test goes through the pointer. A constraint
    // with MinEnergy 20 that is off gives an empty Option, while one that is on is returned even
    // if its MinEnergy is 0.
    if (!energyConstraint_ || !energyConstraint_->IsEnabled) {
        return {};
    }
    // The result shares ownership with the row, so it stays valid after the row is gone, and
    // callers see it as const.
    return std::shared_ptr<const IEnergyConstraintConfigAttribute>(energyConstraint_);
}

std::string LocalNotificationConfig::ToJson() const {
    Platform::Json::JsonSettings settings;
    settings.formatting = Platform::Json::Formatting::Indented;
    // The row itself is serialised and the contract names the field, not the accessor, so a
    // constraint that is switched off is not hidden here as it is by EnergyConstraint().
    return Platform::Json::ToJson(*this, settings);
}

const Platform::Json::ClassContract<LocalNotificationConfig>& LocalNotificationConfig::JsonContract() {
    using C = LocalNotificationConfig;
    // The keys are part of the table's format: renaming a C++ field is harmless, but changing a
    // string here stops existing rows from matching.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("Identifier", &C::identifier_)
                                     .Field("EnergyConstraint", &C::energyConstraint_);
    return contract;
}

LocalizedNotificationConfigAttribute::LocalizedNotificationConfigAttribute(bool isEnabled,
                                                                           std::string titleIdentifier,
                                                                           std::string bodyIdentifier)
    : titleIdentifier_(std::move(titleIdentifier)), bodyIdentifier_(std::move(bodyIdentifier)) {
    // The qualifier picks the field of the base, because the plain name would mean the IsEnabled()
    // method of this class.
    ConfigAttributeBase::IsEnabled = isEnabled;
}

const Platform::Json::ClassContract<LocalizedNotificationConfigAttribute>&
LocalizedNotificationConfigAttribute::JsonContract() {
    using C = LocalizedNotificationConfigAttribute;
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Inherit(Config::ConfigAttributeBase::JsonContract())
                                     .Field("TitleIdentifier", &C::titleIdentifier_)
                                     .Field("BodyIdentifier", &C::bodyIdentifier_);
    return contract;
}

LocalNotificationMessageConfig::LocalNotificationMessageConfig(
    std::string identifier, std::shared_ptr<LocalizedNotificationConfigAttribute> notification)
    : identifier_(std::move(identifier)), notification_(std::move(notification)) {}

Tarnwick::Common::Option<std::shared_ptr<const ILocalizedNotificationConfigAttribute>>
LocalNotificationMessageConfig::Notification() const {
    // The switch is not tested here, and a null pointer is passed to the Option as it is.
    // GetMessageConfigs tests both the pointer and the switch, so keep those tests there.
    return std::shared_ptr<const ILocalizedNotificationConfigAttribute>(notification_);
}

const Platform::Json::ClassContract<LocalNotificationMessageConfig>&
LocalNotificationMessageConfig::JsonContract() {
    using C = LocalNotificationMessageConfig;
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("Identifier", &C::identifier_)
                                     .Field("Notification", &C::notification_);
    return contract;
}

// Both lists are taken by value and moved in, so a caller that passes temporaries pays for no
// copy. The values are not checked or sorted.
LocalNotificationsGeneralConfig::LocalNotificationsGeneralConfig(std::vector<std::string> spawnerTypes,
                                                                 std::vector<int32_t> retentionNotifications)
    : spawnerTypes_(std::move(spawnerTypes)), retentionNotifications_(std::move(retentionNotifications)) {}

const Platform::Json::ClassContract<LocalNotificationsGeneralConfig>&
LocalNotificationsGeneralConfig::JsonContract() {
    using C = LocalNotificationsGeneralConfig;
    // Nothing is inherited here, as this config has no on/off switch; empty lists do that job.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("SpawnerTypes", &C::spawnerTypes_)
                                     .Field("RetentionNotifications", &C::retentionNotifications_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Messaging
