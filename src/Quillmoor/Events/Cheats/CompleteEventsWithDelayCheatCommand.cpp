/*
 * Rewrites the end times in the events part of a save, giving all running events the same new end;
 * it changes saved data only and completes nothing itself.
 */
#include "Quillmoor/Events/Cheats/CompleteEventsWithDelayCheatCommand.h"

#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/Events/EventsSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::Events {

CompleteEventsWithDelayCheatCommand::CompleteEventsWithDelayCheatCommand(Platform::DateTime currentTime,
                                                                         int32_t delaySeconds)
    : currentTime(currentTime), delaySeconds(delaySeconds) {}

void CompleteEventsWithDelayCheatCommand::ExecuteOnSave(GameSave::PlayerSave& save) {
    // The running events are the current list; the older-format list is emptied when a save loads.
    for (const auto& events : save.EventsSave()) {
        // With a current time of 12:00:00 and a delay of 120, the end becomes 12:02:00.
        const Platform::DateTime end = currentTime + Platform::TimeSpan::FromSeconds(delaySeconds);
        if (!events) {
            continue;
        }
        for (const auto& event : events->activeEventsV2) {
            // Empty entries in the list are passed over.
            if (event) {
                event->SetEndTime(end);
            }
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Events
