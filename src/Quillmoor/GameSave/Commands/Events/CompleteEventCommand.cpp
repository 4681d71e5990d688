/*
 * Moves an event from the running list to the end of the ended list, matching by identifier and
 * skipping null entries.
 */
#include "Quillmoor/GameSave/Commands/Events/CompleteEventCommand.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events {

namespace Saved = ::Tarnwick::Quillmoor::GameSave::Events;

CompleteEventCommand::CompleteEventCommand(std::string identifier) : identifier_(std::move(identifier)) {}

void CompleteEventCommand::Execute(Saved::EventsSave& save) {
    auto& active = save.activeEventsV2;
    const auto matches = [this](const std::shared_ptr<Saved::EventSave>& event) {
        return event && event->Identifier() == identifier_;
    };
    const auto first = std::find_if(active.begin(), active.end(), matches);
    if (first == active.end()) {
        return;
    }
    // The pointer is copied before the erase, because the erase drops the list's own reference and
    // leaves the iterator unusable. The same event object, with its times, then goes into the
    // ended list.
    std::shared_ptr<Saved::EventSave> ended = *first;
    std::erase_if(active, matches);
    save.pastEventsV2.push_back(std::move(ended));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events
