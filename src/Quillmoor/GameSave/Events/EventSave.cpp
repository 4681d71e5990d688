/*
 * Binds the JSON names of one event record to EventSave's private fields.
 */
#include "Quillmoor/GameSave/Events/EventSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave::Events {

const Platform::Json::ClassContract<EventSave>& EventSave::JsonContract() {
    // Built on the first call and shared afterwards. The names are the saved format, so a renamed
    // one leaves older values unread.
    static const auto contract = Platform::Json::ClassContract<EventSave>()
                                     .Field("StartTime", &EventSave::startTime_)
                                     .Field("EndTime", &EventSave::endTime_)
                                     .Field("Identifier", &EventSave::identifier_)
                                     .Extension(&EventSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave::Events
