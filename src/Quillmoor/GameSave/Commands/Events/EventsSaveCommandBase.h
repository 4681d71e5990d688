#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/Events/EventsSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events {

// Commands on the events sub-save; the sub-save is created empty when absent.
class EventsSaveCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::Events::EventsSave,
                                                   &PlayerSave::EventsSave, &PlayerSave::SetEventsSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events
