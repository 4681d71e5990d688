/*
 * Marks a feed entry as the end of an energy wave; it adds no data, so a reader tells it by its
 * type and gets just the inherited time.
 */
#pragma once

#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// An energy wave ended.
class ITeamsTimelineEnergyWaveEndedMessage : public virtual ITeamsTimelineMessage {
protected:
    ITeamsTimelineEnergyWaveEndedMessage() = default;
    ITeamsTimelineEnergyWaveEndedMessage(const ITeamsTimelineEnergyWaveEndedMessage&) = default;
    ITeamsTimelineEnergyWaveEndedMessage& operator=(const ITeamsTimelineEnergyWaveEndedMessage&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
