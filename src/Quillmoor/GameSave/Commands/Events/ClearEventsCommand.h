#pragma once

#include "Quillmoor/GameSave/Commands/Events/EventsSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events {

// Forgets every running and ended event; the lists of older saves stay as they are.
class ClearEventsCommand final : public EventsSaveCommandBase {
protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::Events::EventsSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events
