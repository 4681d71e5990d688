#pragma once

#include "Quillmoor/Events/EventScheduleSignal.h"

namespace Tarnwick::Quillmoor::Events {

// An event ended, with its saved window; fired again for each repeated completion.
class EventCompleted final : public EventScheduleSignal {
public:
    EventCompleted(std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventSave,
                   std::shared_ptr<const IEventConfig> eventConfig)
        : EventScheduleSignal(std::move(eventSave), std::move(eventConfig)) {}
};

}  // namespace Tarnwick::Quillmoor::Events
