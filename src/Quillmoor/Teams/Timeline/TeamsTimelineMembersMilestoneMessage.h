/*
 * Holds a feed entry with a time and a member count, both fixed at construction.
 */
#pragma once

#include <utility>

#include "Quillmoor/Teams/Timeline/ITeamsTimelineMembersMilestoneMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

class TeamsTimelineMembersMilestoneMessage final : public TeamsTimelineMessageBase,
                                                   public ITeamsTimelineMembersMilestoneMessage {
public:
    TeamsTimelineMembersMilestoneMessage(Platform::DateTime time, int32_t milestoneCount)
        : TeamsTimelineMessageBase(time), milestoneCount_(milestoneCount) {}
    [[nodiscard]] int32_t MilestoneCount() const override { return milestoneCount_; }

private:
    // Supplied by the factory from its own setting rather than read from the service message, so
    // it always agrees with the key that matched.
    int32_t milestoneCount_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
