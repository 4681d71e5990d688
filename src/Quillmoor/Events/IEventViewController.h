#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::GameSave::Events {
class IReadOnlyEventSave;
}

namespace Tarnwick::Quillmoor::Events {

class IEventConfig;

// The popups an event shows when it starts and when it ends.
class IEventViewController {
public:
    virtual ~IEventViewController() = default;

    // Completes when the player closes the popup, at once when the row names none.
    virtual Platform::Async::Task<> ShowStartPopup(
        std::shared_ptr<const IEventConfig> eventConfig,
        std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventModel,
        Platform::Async::CancellationToken ct) = 0;
    // The same for the end popup, which shows the coins paid for the items taken back.
    virtual Platform::Async::Task<> ShowEndPopup(
        std::shared_ptr<const IEventConfig> eventConfig,
        std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventModel, int32_t refund,
        Platform::Async::CancellationToken ct) = 0;

protected:
    IEventViewController() = default;
    IEventViewController(const IEventViewController&) = default;
    IEventViewController& operator=(const IEventViewController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
