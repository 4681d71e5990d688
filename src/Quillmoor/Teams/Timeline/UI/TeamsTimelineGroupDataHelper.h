#pragma once

#include <vector>

#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageGroupData.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

class TeamsTimelineGroupDataHelper {
public:
    TeamsTimelineGroupDataHelper() = delete;

    // Day groups by the UTC calendar date of each message, in the order each date first appears; a group
    // keeps its messages' order. The feed's days are the server's, whatever the device's time zone.
    [[nodiscard]] static std::vector<TeamsTimelineMessageGroupData> ToTeamsTimelineMessageGroupData(
        const std::vector<TimelineMessagePtr>& posts);
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
