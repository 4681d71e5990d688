/*
 * Common read side of the schedule's signals, so a handler can take the event's window and row
 * without knowing which signal came.
 */
#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::GameSave::Events {
class IReadOnlyEventSave;
}

namespace Tarnwick::Quillmoor::Events {

class IEventConfig;

// An event's start, resumption or end: its window and its row.
class IEventScheduleSignal {
public:
    virtual ~IEventScheduleSignal() = default;

    // Returned by reference; copy the pointer to keep the window after the signal is gone.
    [[nodiscard]] virtual const std::shared_ptr<const GameSave::Events::IReadOnlyEventSave>& EventSave()
        const = 0;
    [[nodiscard]] virtual const std::shared_ptr<const IEventConfig>& EventConfig() const = 0;

protected:
    IEventScheduleSignal() = default;
    IEventScheduleSignal(const IEventScheduleSignal&) = default;
    IEventScheduleSignal& operator=(const IEventScheduleSignal&) = default;
    // Spelled out because the declared destructor and copy operations would otherwise suppress the
    // moves.
    IEventScheduleSignal(IEventScheduleSignal&&) = default;
    IEventScheduleSignal& operator=(IEventScheduleSignal&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Events
