/*
 * Adds the number of members reached to the time that a feed entry has.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The team reached 5, 10, 20 or 30 members.
class ITeamsTimelineMembersMilestoneMessage : public virtual ITeamsTimelineMessage {
public:
    // The feed dump builds its kind from this number, so 5 gives "5thJoin" and 20 gives
    // "20thJoin".
    [[nodiscard]] virtual int32_t MilestoneCount() const = 0;

protected:
    ITeamsTimelineMembersMilestoneMessage() = default;
    ITeamsTimelineMembersMilestoneMessage(const ITeamsTimelineMembersMilestoneMessage&) = default;
    ITeamsTimelineMembersMilestoneMessage& operator=(const ITeamsTimelineMembersMilestoneMessage&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
