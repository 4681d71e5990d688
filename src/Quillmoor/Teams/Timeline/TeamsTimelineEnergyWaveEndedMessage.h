/*
 * Holds a feed entry that carries nothing beyond its time, which the base class stores; the
 * interface it implements is what tells its kind.
 */
#pragma once

#include <utility>

#include "Quillmoor/Teams/Timeline/ITeamsTimelineEnergyWaveEndedMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageBase.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

class TeamsTimelineEnergyWaveEndedMessage final : public TeamsTimelineMessageBase,
                                                  public ITeamsTimelineEnergyWaveEndedMessage {
public:
    explicit TeamsTimelineEnergyWaveEndedMessage(Platform::DateTime time) : TeamsTimelineMessageBase(time) {}
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
