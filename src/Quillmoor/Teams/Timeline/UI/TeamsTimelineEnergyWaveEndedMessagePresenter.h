/*
 * Draws the feed row for an ended energy wave. The set-up override is empty because the row takes
 * nothing from the message and leaves the template as it is.
 */
#pragma once

#include "Quillmoor/Teams/Timeline/ITeamsTimelineEnergyWaveEndedMessage.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterBaseOf.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// An energy wave ended: the template's sentence.
class TeamsTimelineEnergyWaveEndedMessagePresenter final
    : public TeamsTimelineMessagePresenterBaseOf<ITeamsTimelineEnergyWaveEndedMessage> {
protected:
    void Setup(const ITeamsTimelineEnergyWaveEndedMessage& /*timelineMessage*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
