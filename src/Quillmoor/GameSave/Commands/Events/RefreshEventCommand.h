#pragma once

#include <string>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Events/EventsSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::Events {
class IReadOnlyEventSave;
}

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events {

// Gives the saved event the scheduled times: the first running entry of the identifier and the first
// ended one. An identifier in neither list changes nothing.
class RefreshEventCommand final : public EventsSaveCommandBase {
public:
    RefreshEventCommand(std::string identifier,
                        const ::Tarnwick::Quillmoor::GameSave::Events::IReadOnlyEventSave& scheduledEvent);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::Events::EventsSave& save) override;

private:
    std::string identifier_;
    Platform::DateTime startTime_;
    Platform::DateTime endTime_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Events
