/*
 * Decides when the wave-end and cooldown-end notifications are due and whether they are worth
 * creating. Both handlers read the controller's current wave afresh on each call and take its
 * moments from TeamsEnergyWaveExtensions. ShouldCreate compares in server-corrected time, while
 * the delivery time is converted to the device's local clock. The two must not be mixed, or a
 * device with a wrong clock would notify early or late.
 */
#include <utility>

#include "Quillmoor/Teams/ITeamsEnergyWaveController.h"
#include "Quillmoor/Teams/TeamsEnergyWaveCooldownEndNotificationHandler.h"
#include "Quillmoor/Teams/TeamsEnergyWaveEndNotificationHandler.h"
#include "Quillmoor/Teams/TeamsEnergyWaveExtensions.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

// A wave's times are instants of the server-corrected clock, but the device schedules on its own clock:
// take the server's offset off, then show it on the local wall clock.
Platform::DateTime OnTheDeviceClock(Platform::DateTime serverUtc,
                                    const Tarnwick::Time::ITimeController& time) {
    // Positive when the device runs behind. If the server says 12:05 while the device says 12:00,
    // the offset is five minutes, and a wave ending at 13:00 server time is due when the device
    // shows 12:55 UTC. A device running ahead gives a negative offset, which moves the moment
    // later.
    const Platform::TimeSpan offset = time.CurrentUtc().Subtract(Platform::DateTime::UtcNow());
    // The value is marked as UTC before the conversion so that ToLocalTime starts from UTC; the
    // offset comes off while both sides are still UTC.
    return serverUtc.SpecifyKind(Platform::DateTimeKind::Utc).Subtract(offset).ToLocalTime();
}

// The current wave's moment `at` on the device clock; none without a wave.
Platform::DateTime WaveMomentOnTheDeviceClock(const ITeamsEnergyWaveController& waves,
                                              const Tarnwick::Time::ITimeController& time,
                                              Platform::DateTime (*at)(const IReadOnlyTeamsEnergyWave&)) {
    // The function pointer picks the moment, so both handlers share the conversion and the
    // MinValue answer for an absent wave.
    return waves.CurrentEnergyWave().Value().Match(
        [&](const ITeamsEnergyWaveController::WavePtr& wave) { return OnTheDeviceClock(at(*wave), time); },
        [] { return Platform::DateTime::MinValue(); });
}

// A template because the two collaborators have different types; it throws on a null pointer, so
// the methods below can dereference without checking.
template <class T>
void Require(const std::shared_ptr<T>& dependency) {
    if (!dependency) {
        throw std::invalid_argument("an energy-wave notification handler is missing a collaborator");
    }
}

}  // namespace

TeamsEnergyWaveEndNotificationHandler::TeamsEnergyWaveEndNotificationHandler(
    std::shared_ptr<Localization::ILocalizationController> localizationController,
    std::shared_ptr<Messaging::INotificationController> notificationController,
    std::shared_ptr<Messaging::ILocalNotificationsMessagesConfig> notificationMessagesConfig,
    std::shared_ptr<Messaging::INotificationSchedulingFilter> notificationSchedulingFilter,
    std::shared_ptr<Messaging::ILocalNotificationsConfig> notificationsConfig,
    std::shared_ptr<Messaging::IRandomSource> randomSource,
    std::shared_ptr<ITeamsEnergyWaveController> teamsEnergyWaveController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController)
    : NotificationHandlerBase(std::move(localizationController), std::move(notificationController),
                              std::move(notificationMessagesConfig), std::move(notificationSchedulingFilter),
                              std::move(notificationsConfig), std::move(randomSource)),
      teamsEnergyWaveController_(std::move(teamsEnergyWaveController)),
      timeController_(std::move(timeController)) {
    // Checks the members, not the parameters: those were moved from in the initializer list and
    // are empty by now.
    Require(teamsEnergyWaveController_);
    Require(timeController_);
}

std::string TeamsEnergyWaveEndNotificationHandler::GetLocalNotificationIdentifier(
    const ContextOption& /*context*/) const {
    return LOCAL_NOTIFICATION_IDENTIFIER;
}

Platform::DateTime TeamsEnergyWaveEndNotificationHandler::GetNotificationDeliveryTime(
    const ContextOption& /*context*/) const {
    // Handed over as a plain function pointer, so it has to keep the signature of one wave in, one
    // DateTime out.
    return WaveMomentOnTheDeviceClock(*teamsEnergyWaveController_, *timeController_,
                                      &TeamsEnergyWaveExtensions::GetEnergyWaveEndTime);
}

bool TeamsEnergyWaveEndNotificationHandler::ShouldCreate(const ContextOption& /*context*/) const {
    // Server-corrected time, on the same scale as the wave's own times, so no device conversion
    // belongs here.
    const Platform::DateTime now = timeController_->CurrentUtc();
    return teamsEnergyWaveController_->CurrentEnergyWave().Value().Exists(
        [now](const ITeamsEnergyWaveController::WavePtr& wave) {
            // Strictly before the end: for a wave ending at 13:00:00, 12:59:59 passes and 13:00:00
            // does not. Whether the player cheered plays no part, unlike in the cooldown handler.
            return now.Ticks() < TeamsEnergyWaveExtensions::GetEnergyWaveEndTime(*wave).Ticks();
        });
}

TeamsEnergyWaveCooldownEndNotificationHandler::TeamsEnergyWaveCooldownEndNotificationHandler(
    std::shared_ptr<Localization::ILocalizationController> localizationController,
    std::shared_ptr<Messaging::INotificationController> notificationController,
    std::shared_ptr<Messaging::ILocalNotificationsMessagesConfig> notificationMessagesConfig,
    std::shared_ptr<Messaging::INotificationSchedulingFilter> notificationSchedulingFilter,
    std::shared_ptr<Messaging::ILocalNotificationsConfig> notificationsConfig,
    std::shared_ptr<Messaging::IRandomSource> randomSource,
    std::shared_ptr<ITeamsEnergyWaveController> teamsEnergyWaveController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController)
    : NotificationHandlerBase(std::move(localizationController), std::move(notificationController),
                              std::move(notificationMessagesConfig), std::move(notificationSchedulingFilter),
                              std::move(notificationsConfig), std::move(randomSource)),
      teamsEnergyWaveController_(std::move(teamsEnergyWaveController)),
      timeController_(std::move(timeController)) {
    // The base has already been constructed at this point; a throw here unwinds it along with the
    // members.
    Require(teamsEnergyWaveController_);
    Require(timeController_);
}

std::string TeamsEnergyWaveCooldownEndNotificationHandler::GetLocalNotificationIdentifier(
    const ContextOption& /*context*/) const {
    return LOCAL_NOTIFICATION_IDENTIFIER;
}

Platform::DateTime TeamsEnergyWaveCooldownEndNotificationHandler::GetNotificationDeliveryTime(
    const ContextOption& /*context*/) const {
    // Differs from the wave-end handler just in the moment chosen, which lies the wave's cooldown
    // seconds later.
    return WaveMomentOnTheDeviceClock(*teamsEnergyWaveController_, *timeController_,
                                      &TeamsEnergyWaveExtensions::GetCooldownEndTime);
}

bool TeamsEnergyWaveCooldownEndNotificationHandler::ShouldCreate(const ContextOption& /*context*/) const {
    // Read once and captured by value, so both time checks below judge the same instant.
    const Platform::DateTime now = timeController_->CurrentUtc();
    return teamsEnergyWaveController_->CurrentEnergyWave().Value().Exists(
        [this, now](const ITeamsEnergyWaveController::WavePtr& wave) {
            // A player who did not cheer, or who still has a reward to claim, gets no notification
            // about the next wave. This makes the answer change once the reward is collected, even
            // though the times stay the same.
            if (!teamsEnergyWaveController_->HasCurrentUserContributed(*wave) ||
                teamsEnergyWaveController_->HasCurrentUserRewardToClaim(*wave)) {
                return false;
            }
            // Still running means the cooldown has not begun, so even a player with nothing left
            // to claim gets false here.
            if (now.Ticks() < TeamsEnergyWaveExtensions::GetEnergyWaveEndTime(*wave).Ticks()) {
                return false;
            }
            // With the wave ending at 13:00 and the cooldown at 13:30, 12:59 is turned away above,
            // 13:00 and 13:29 pass, and 13:30 fails, since the delivery moment would no longer lie
            // ahead. A cooldown of zero leaves no moment that passes both checks.
            return now.Ticks() < TeamsEnergyWaveExtensions::GetCooldownEndTime(*wave).Ticks();
        });
}

}  // namespace Tarnwick::Quillmoor::Teams
