#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/Events/IEventScheduleSignal.h"

namespace Tarnwick::Quillmoor::Events {

// A running event was resumed at start-up, with its saved window.
class EventContinued final : public IEventScheduleSignal {
public:
    EventContinued(std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventSave,
                   std::shared_ptr<const IEventConfig> eventConfig)
        : eventSave_(std::move(eventSave)), eventConfig_(std::move(eventConfig)) {}

    [[nodiscard]] const std::shared_ptr<const GameSave::Events::IReadOnlyEventSave>& EventSave()
        const override {
        return eventSave_;
    }
    [[nodiscard]] const std::shared_ptr<const IEventConfig>& EventConfig() const override {
        return eventConfig_;
    }

private:
    std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventSave_;
    std::shared_ptr<const IEventConfig> eventConfig_;
};

}  // namespace Tarnwick::Quillmoor::Events
