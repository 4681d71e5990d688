/*
 * Maps the two private members of the timeline reply to their JSON names, in a contract built once
 * on first use and shared by all later calls.
 */
#include "Quillmoor/Teams/GetTeamTimelineResult.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Teams {

const Platform::Json::ClassContract<GetTeamTimelineResult>& GetTeamTimelineResult::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<GetTeamTimelineResult>()
                                     .Field("messages", &GetTeamTimelineResult::messages_)
                                     .Field("ignoredEvents", &GetTeamTimelineResult::ignoredEvents_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams
