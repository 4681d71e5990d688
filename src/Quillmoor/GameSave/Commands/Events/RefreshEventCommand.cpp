/*
 * Copies the start and end time of a scheduled event onto its saved entries. The constructor reads
 * both times at once, so the scheduled event need not live until Execute.
 */
#include "Quillmoor/GameSave/Commands/Events/RefreshEventCommand.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events {

namespace Saved = ::Tarnwick::Quillmoor::GameSave::Events;

RefreshEventCommand::RefreshEventCommand(std::string identifier,
                                         const Saved::IReadOnlyEventSave& scheduledEvent)
    : identifier_(std::move(identifier)),
      startTime_(scheduledEvent.StartTime()),
      endTime_(scheduledEvent.EndTime()) {}

void RefreshEventCommand::Execute(Saved::EventsSave& save) {
    // Each list is searched on its own, so an identifier found in both gets the new times in both.
    // Later duplicates within one list keep their old times, and null entries are skipped.
    for (auto* list : {&save.activeEventsV2, &save.pastEventsV2}) {
        const auto found = std::find_if(list->begin(), list->end(), [this](const auto& event) {
            return event && event->Identifier() == identifier_;
        });
        if (found != list->end()) {
            (*found)->SetStartTime(startTime_);
            (*found)->SetEndTime(endTime_);
        }
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events
