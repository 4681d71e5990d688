/*
 * Gives the events sub-save its two read views and its JSON contract. The views are built from the
 * V2 lists alone, while the contract binds all four lists, so older records can still be loaded.
 */
#include "Quillmoor/GameSave/Events/EventsSave.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/RecordListConverter.h"

namespace Tarnwick::Quillmoor::GameSave::Events {

using Serialization::RecordListConverter;

// An event still in activeEvents stays out of this view until it is moved to activeEventsV2.
ReadOnlyRecordList<EventSave> EventsSave::ActiveEvents() const {
    return ReadOnlyRecordList<EventSave>(activeEventsV2);
}
ReadOnlyRecordList<EventSave> EventsSave::PastEvents() const {
    return ReadOnlyRecordList<EventSave>(pastEventsV2);
}

const Platform::Json::ClassContract<EventsSave>& EventsSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<EventsSave>()
            .FieldWith("ActiveEvents", &EventsSave::activeEvents, RecordListConverter{})
            .FieldWith("PastEvents", &EventsSave::pastEvents, RecordListConverter{})
            .FieldWith("activeEventsV2", &EventsSave::activeEventsV2, RecordListConverter{})
            .FieldWith("pastEventsV2", &EventsSave::pastEventsV2, RecordListConverter{})
            .Extension(&EventsSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave::Events
