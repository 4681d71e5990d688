#pragma once

#include <memory>

#include "Platform/Di/Inject.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::Events {

class IEventRunner;
class IEventScheduleSignal;

// The runner of each event, bound in the game context under the event's identifier when its first signal
// arrives, with that signal's row and record; the same runner answers every later signal of the event.
class EventSignalHandlerProvider final {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Container>;

    explicit EventSignalHandlerProvider(Platform::Di::Container& container);

    // Null when the signal names no event.
    [[nodiscard]] std::shared_ptr<IEventRunner> GetHandler(const IEventScheduleSignal& signal);

private:
    Platform::Di::Container& container_;
};

}  // namespace Tarnwick::Quillmoor::Events
