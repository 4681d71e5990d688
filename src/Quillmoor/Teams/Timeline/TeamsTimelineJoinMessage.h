#pragma once

#include "Quillmoor/Teams/Timeline/ITeamsTimelineJoinMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineProfileMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// A player joined.
using TeamsTimelineJoinMessage = TeamsTimelineProfileMessage<ITeamsTimelineJoinMessage>;

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
