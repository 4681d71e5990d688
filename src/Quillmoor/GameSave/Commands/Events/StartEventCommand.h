#pragma once

#include <string>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Events/EventsSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::Events {
class IReadOnlyEventSave;
}

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events {

// Saves the event as running, after those already running. The caller makes sure it is not running.
class StartEventCommand final : public EventsSaveCommandBase {
public:
    explicit StartEventCommand(
        const ::Tarnwick::Quillmoor::GameSave::Events::IReadOnlyEventSave& scheduledEvent);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::Events::EventsSave& save) override;

private:
    std::string identifier_;
    Platform::DateTime startTime_;
    Platform::DateTime endTime_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events
