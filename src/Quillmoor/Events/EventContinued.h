#pragma once

#include "Quillmoor/Events/EventScheduleSignal.h"

namespace Tarnwick::Quillmoor::Events {

// A running event was resumed at start-up, with its saved window.
class EventContinued final : public EventScheduleSignal {
public:
    EventContinued(std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventSave,
                   std::shared_ptr<const IEventConfig> eventConfig)
        : EventScheduleSignal(std::move(eventSave), std::move(eventConfig)) {}
};

}  // namespace Tarnwick::Quillmoor::Events
