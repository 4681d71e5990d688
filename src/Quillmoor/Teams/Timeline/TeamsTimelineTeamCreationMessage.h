#pragma once

#include "Quillmoor/Teams/Timeline/ITeamsTimelineTeamCreationMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineProfileMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The team was founded.
using TeamsTimelineTeamCreationMessage = TeamsTimelineProfileMessage<ITeamsTimelineTeamCreationMessage>;

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
