/*
 * Carries an event's save record and config row together, as shared read-only objects, for the
 * schedule signals derived from it.
 */
#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/Events/IEventScheduleSignal.h"

namespace Tarnwick::Quillmoor::Events {

// What the three schedule signals carry; each is its own type on the bus.
class EventScheduleSignal : public IEventScheduleSignal {
public:
    [[nodiscard]] const std::shared_ptr<const GameSave::Events::IReadOnlyEventSave>& EventSave()
        const override {
        return eventSave_;
    }
    [[nodiscard]] const std::shared_ptr<const IEventConfig>& EventConfig() const override {
        return eventConfig_;
    }

protected:
    // Protected, so a signal is built through a derived type such as EventStarted. Neither pointer
    // is checked here; EventSignalHandlerProvider tests both before using them.
    EventScheduleSignal(std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventSave,
                        std::shared_ptr<const IEventConfig> eventConfig)
        : eventSave_(std::move(eventSave)), eventConfig_(std::move(eventConfig)) {}

private:
    std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventSave_;
    std::shared_ptr<const IEventConfig> eventConfig_;
};

}  // namespace Tarnwick::Quillmoor::Events
