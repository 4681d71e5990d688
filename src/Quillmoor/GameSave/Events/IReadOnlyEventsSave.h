#pragma once

#include "Quillmoor/GameSave/ReadOnlyRecordList.h"

namespace Tarnwick::Quillmoor::GameSave::Events {

class EventSave;

// What features read of the events sub-save: the events running now, in the order they started, and
// those that ended, in the order they ended.
class IReadOnlyEventsSave {
public:
    virtual ~IReadOnlyEventsSave() = default;

    [[nodiscard]] virtual ReadOnlyRecordList<EventSave> ActiveEvents() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<EventSave> PastEvents() const = 0;

protected:
    IReadOnlyEventsSave() = default;
    IReadOnlyEventsSave(const IReadOnlyEventsSave&) = default;
    IReadOnlyEventsSave& operator=(const IReadOnlyEventsSave&) = default;
    IReadOnlyEventsSave(IReadOnlyEventsSave&&) = default;
    IReadOnlyEventsSave& operator=(IReadOnlyEventsSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave::Events
