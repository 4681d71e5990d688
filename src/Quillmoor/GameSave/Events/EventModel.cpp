/*
 * Maps the older event record's two times and identifier to their member names in the save text,
 * so that old saves can still be read.
 */
#include "Quillmoor/GameSave/Events/EventModel.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave::Events {

const Platform::Json::ClassContract<EventModel>& EventModel::JsonContract() {
    // Built on the first call and reused afterwards; the names must keep matching those in old
    // saves.
    static const auto contract = Platform::Json::ClassContract<EventModel>()
                                     .Field("StartTime", &EventModel::startTime_)
                                     .Field("EndTime", &EventModel::endTime_)
                                     .Field("Identifier", &EventModel::identifier_)
                                     .Extension(&EventModel::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave::Events
