#pragma once

#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The time every kind of feed message carries.
class TeamsTimelineMessageBase : public virtual ITeamsTimelineMessage {
public:
    explicit TeamsTimelineMessageBase(Platform::DateTime time) : time_(time) {}
    [[nodiscard]] Platform::DateTime Time() const override { return time_; }

private:
    Platform::DateTime time_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
