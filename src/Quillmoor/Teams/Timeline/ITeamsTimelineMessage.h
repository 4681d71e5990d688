#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// One entry of the team's activity feed; the feed orders, filters and groups by its time.
class ITeamsTimelineMessage {
public:
    virtual ~ITeamsTimelineMessage() = default;
    // UTC.
    [[nodiscard]] virtual Platform::DateTime Time() const = 0;

protected:
    ITeamsTimelineMessage() = default;
    ITeamsTimelineMessage(const ITeamsTimelineMessage&) = default;
    ITeamsTimelineMessage& operator=(const ITeamsTimelineMessage&) = default;
};

using TimelineMessagePtr = std::shared_ptr<const ITeamsTimelineMessage>;
using TimelineMessageOption = Tarnwick::Common::Option<TimelineMessagePtr>;

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
