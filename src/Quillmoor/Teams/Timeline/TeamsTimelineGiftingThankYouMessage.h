#pragma once

#include "Quillmoor/Teams/Timeline/ITeamsTimelineGiftingThankYouMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineProfileMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// A member thanked the team for a gift.
using TeamsTimelineGiftingThankYouMessage = TeamsTimelineProfileMessage<ITeamsTimelineGiftingThankYouMessage>;

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
