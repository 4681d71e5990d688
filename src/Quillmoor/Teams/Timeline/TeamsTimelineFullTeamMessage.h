/*
 * Holds a feed entry with no data besides the time kept by the base class; readers recognise it by
 * its interface.
 */
#pragma once

#include <utility>

#include "Quillmoor/Teams/Timeline/ITeamsTimelineFullTeamMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

class TeamsTimelineFullTeamMessage final : public TeamsTimelineMessageBase,
                                           public ITeamsTimelineFullTeamMessage {
public:
    explicit TeamsTimelineFullTeamMessage(Platform::DateTime time) : TeamsTimelineMessageBase(time) {}
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
