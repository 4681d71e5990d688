/*
 * Names the analytics event for starting a wave; the base class copies the wave id and member
 * count at construction, so neither reference is kept.
 */
#pragma once

#include "Quillmoor/Teams/TeamsEnergyWaveAnalyticsEventBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The player started the team's energy wave.
class TeamsEnergyWaveActivateAnalyticsEvent final : public TeamsEnergyWaveAnalyticsEventBase {
public:
    static constexpr const char* EventName = "teams_wave_activate";

    TeamsEnergyWaveActivateAnalyticsEvent(const Team& team, const IReadOnlyTeamsEnergyWave& wave)
        : TeamsEnergyWaveAnalyticsEventBase(EventName, team, wave) {}
};

}  // namespace Tarnwick::Quillmoor::Teams
