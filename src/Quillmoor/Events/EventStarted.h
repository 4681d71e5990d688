#pragma once

#include "Quillmoor/Events/EventScheduleSignal.h"

namespace Tarnwick::Quillmoor::Events {

// An event began: fired at the idle point that starts it, with the scheduled window.
class EventStarted final : public EventScheduleSignal {
public:
    EventStarted(std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventSave,
                 std::shared_ptr<const IEventConfig> eventConfig)
        : EventScheduleSignal(std::move(eventSave), std::move(eventConfig)) {}
};

}  // namespace Tarnwick::Quillmoor::Events
