#pragma once

#include "Quillmoor/GameSave/ReadOnlyRecordList.h"

namespace Tarnwick::Quillmoor::GameSave::Events {

class EventModel;
class EventSave;

// What features read of the events sub-save: the events running now and those that ended.
class IReadOnlyEventsSave {
public:
    virtual ~IReadOnlyEventsSave() = default;

    [[nodiscard]] virtual ReadOnlyRecordList<EventModel> ActiveEvents() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<EventModel> PastEvents() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<EventSave> ActiveEventsV2() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<EventSave> PastEventsV2() const = 0;

protected:
    IReadOnlyEventsSave() = default;
    IReadOnlyEventsSave(const IReadOnlyEventsSave&) = default;
    IReadOnlyEventsSave& operator=(const IReadOnlyEventsSave&) = default;
    IReadOnlyEventsSave(IReadOnlyEventsSave&&) = default;
    IReadOnlyEventsSave& operator=(IReadOnlyEventsSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave::Events
