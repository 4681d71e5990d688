#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/Events/IEventScheduleSignal.h"

namespace Tarnwick::Quillmoor::Events {

// An event ended, with its saved window; fired again for each repeated completion.
class EventCompleted final : public IEventScheduleSignal {
public:
    EventCompleted(std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventSave,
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
