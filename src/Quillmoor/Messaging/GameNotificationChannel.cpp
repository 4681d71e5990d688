/*
 * Builds channel descriptions from caller values. The short constructor sets the three texts and
 * leaves the rest to the defaults in the struct, while the long one sets every field and converts
 * the vibration pattern.
 */
#include "Quillmoor/Messaging/GameNotificationChannel.h"

#include <utility>

namespace Tarnwick::Quillmoor::Messaging {

GameNotificationChannel::GameNotificationChannel(std::string id, std::string name, std::string description)
    : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}

GameNotificationChannel::GameNotificationChannel(std::string id, std::string name, std::string description,
                                                 NotificationStyle style, bool showsBadge, bool showLights,
                                                 bool vibrates, bool highPriority, PrivacyMode privacy,
                                                 const std::vector<int64_t>& vibrationPattern)
    : Id(std::move(id)),
      Name(std::move(name)),
      Description(std::move(description)),
      ShowsBadge(showsBadge),
      ShowLights(showLights),
      Vibrates(vibrates),
      HighPriority(highPriority),
      Style(style),
      Privacy(privacy) {
    // Order and length are kept and an empty pattern stays empty. Steps are narrowed from 64 to 32
    // bits, so they must fit in int32_t.
    VibrationPattern.reserve(vibrationPattern.size());
    for (const int64_t step : vibrationPattern) {
        VibrationPattern.push_back(static_cast<int32_t>(step));
    }
}

}  // namespace Tarnwick::Quillmoor::Messaging
