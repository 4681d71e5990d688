#pragma once

#include "Quillmoor/Teams/Timeline/ITeamsTimelineFullTeamMessage.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterBaseOf.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The team became full: the template's sentence.
class TeamsTimelineFullTeamMessagePresenter final
    : public TeamsTimelineMessagePresenterBaseOf<ITeamsTimelineFullTeamMessage> {
protected:
    void Setup(const ITeamsTimelineFullTeamMessage& /*timelineMessage*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
