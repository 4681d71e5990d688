/*
 * Marks a feed entry as the moment the team filled up; the type alone carries the meaning, as
 * nothing joins the inherited time.
 */
#pragma once

#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The team became full.
class ITeamsTimelineFullTeamMessage : public virtual ITeamsTimelineMessage {
protected:
    ITeamsTimelineFullTeamMessage() = default;
    ITeamsTimelineFullTeamMessage(const ITeamsTimelineFullTeamMessage&) = default;
    ITeamsTimelineFullTeamMessage& operator=(const ITeamsTimelineFullTeamMessage&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
