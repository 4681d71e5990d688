/*
 * Empties the running and the ended V2 event lists together; on lists that are already empty it
 * changes nothing.
 */
#include "Quillmoor/GameSave/Commands/Events/ClearEventsCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events {

void ClearEventsCommand::Execute(::Tarnwick::Quillmoor::GameSave::Events::EventsSave& save) {
    save.activeEventsV2.clear();
    save.pastEventsV2.clear();
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events
