/*
 * Answers three questions for the notification about the end of a wave's cooldown: under which
 * identifier, when, and whether at all. The overrides ignore the context they are given and read
 * the wave controller's current wave at the moment of the call, so that wave has to be in place
 * before they are asked. The class keeps no wave or time of its own, just the two collaborators it
 * reads.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/NotificationHandlerBase.h"
#include "Quillmoor/Messaging/NotificationHandlerBaseContext.h"

namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::Teams {

class ITeamsEnergyWaveController;

// The cooldown after a wave the player cheered in and collected ends: a new wave can start.
class TeamsEnergyWaveCooldownEndNotificationHandler final
    : public Messaging::NotificationHandlerBase<Messaging::NotificationHandlerBaseContext> {
public:
    using Interfaces = Platform::Di::Interfaces<Messaging::INotificationHandler>;
    using Inject =
        Platform::Di::Inject<Localization::ILocalizationController, Messaging::INotificationController,
                             Messaging::ILocalNotificationsMessagesConfig,
                             Messaging::INotificationSchedulingFilter, Messaging::ILocalNotificationsConfig,
                             Messaging::IRandomSource, ITeamsEnergyWaveController,
                             Tarnwick::Time::ITimeController>;

    // One fixed identifier for every context: it does not vary with the wave or the player.
    static constexpr const char* LOCAL_NOTIFICATION_IDENTIFIER = "teamsnotification:energywavecooldownend";

    // The first six collaborators go on to the base; the last two stay here, and a null in either
    // throws std::invalid_argument.
    TeamsEnergyWaveCooldownEndNotificationHandler(
        std::shared_ptr<Localization::ILocalizationController> localizationController,
        std::shared_ptr<Messaging::INotificationController> notificationController,
        std::shared_ptr<Messaging::ILocalNotificationsMessagesConfig> notificationMessagesConfig,
        std::shared_ptr<Messaging::INotificationSchedulingFilter> notificationSchedulingFilter,
        std::shared_ptr<Messaging::ILocalNotificationsConfig> notificationsConfig,
        std::shared_ptr<Messaging::IRandomSource> randomSource,
        std::shared_ptr<ITeamsEnergyWaveController> teamsEnergyWaveController,
        std::shared_ptr<Tarnwick::Time::ITimeController> timeController);

protected:
    [[nodiscard]] std::string GetLocalNotificationIdentifier(const ContextOption& context) const override;
    // Without a wave this is DateTime::MinValue, which is no real delivery time, so the answer has
    // meaning only while ShouldCreate holds.
    [[nodiscard]] Platform::DateTime GetNotificationDeliveryTime(const ContextOption& context) const override;
    // True from the wave's end, inclusive, to the cooldown's end, exclusive.
    [[nodiscard]] bool ShouldCreate(const ContextOption& context) const override;

private:
    std::shared_ptr<ITeamsEnergyWaveController> teamsEnergyWaveController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
};

}  // namespace Tarnwick::Quillmoor::Teams
