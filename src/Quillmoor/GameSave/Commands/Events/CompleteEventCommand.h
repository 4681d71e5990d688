#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/Events/EventsSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events {

// Moves a running event to the ended ones: every running entry of the identifier goes, the first is kept
// as ended. An identifier that is not running changes nothing.
class CompleteEventCommand final : public EventsSaveCommandBase {
public:
    explicit CompleteEventCommand(std::string identifier);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::Events::EventsSave& save) override;

private:
    std::string identifier_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events
