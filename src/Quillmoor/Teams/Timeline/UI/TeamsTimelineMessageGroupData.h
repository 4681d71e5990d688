#pragma once

#include <utility>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// One day of the feed: its calendar date (UTC midnight) and its messages in feed order.
class TeamsTimelineMessageGroupData {
public:
    TeamsTimelineMessageGroupData(Platform::DateTime dateTime, std::vector<TimelineMessagePtr> posts)
        : dateTime_(dateTime), posts_(std::move(posts)) {}

    [[nodiscard]] Platform::DateTime DateTime() const { return dateTime_; }
    [[nodiscard]] const std::vector<TimelineMessagePtr>& Posts() const { return posts_; }

private:
    Platform::DateTime dateTime_;
    std::vector<TimelineMessagePtr> posts_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
