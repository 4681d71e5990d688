#pragma once

namespace Tarnwick::Quillmoor::Messaging {

// How the notifications manager holds notifications; bit flags.
enum class GameNotificationsManagerOperatingMode {
    // Every notification goes to the platform at once.
    NoQueue = 0,
    // Notifications with a delivery time wait in the manager until the game goes to the background.
    Queue = 1,
    // On return to the front, cancel everything the platform holds.
    ClearOnForegrounding = 2,
    QueueAndClear = 3,
    // After clearing, queue again the saved notifications marked for rescheduling.
    RescheduleAfterClearing = 4,
    QueueClearAndReschedule = 7,
};

[[nodiscard]] constexpr bool HasFlag(GameNotificationsManagerOperatingMode mode,
                                     GameNotificationsManagerOperatingMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace Tarnwick::Quillmoor::Messaging
