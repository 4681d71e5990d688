/*
 * Builds a new saved event from a scheduled one and appends it to the running list. Identifier and
 * times are read in the constructor, so Execute does not need the scheduled event.
 */
#include "Quillmoor/GameSave/Commands/Events/StartEventCommand.h"

#include <memory>

#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events {

namespace Saved = ::Tarnwick::Quillmoor::GameSave::Events;

StartEventCommand::StartEventCommand(const Saved::IReadOnlyEventSave& scheduledEvent)
    : identifier_(scheduledEvent.Identifier()),
      startTime_(scheduledEvent.StartTime()),
      endTime_(scheduledEvent.EndTime()) {}

void StartEventCommand::Execute(Saved::EventsSave& save) {
    auto event = std::make_shared<Saved::EventSave>();
    event->SetIdentifier(identifier_);
    event->SetStartTime(startTime_);
    event->SetEndTime(endTime_);
    // Appended without looking for an entry of the same identifier, so a second run adds a second
    // one.
    save.activeEventsV2.push_back(std::move(event));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events
