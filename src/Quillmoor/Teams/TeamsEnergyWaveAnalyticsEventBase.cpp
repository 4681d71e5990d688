/*
 * Fills the fields the energy-wave events share, building the wave id from the team's group id and
 * the wave's start time.
 */
#include "Quillmoor/Teams/TeamsEnergyWaveAnalyticsEventBase.h"

#include <utility>

#include "Quillmoor/Teams/IReadOnlyTeamsEnergyWave.h"
#include "Quillmoor/Teams/Team.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsEnergyWaveAnalyticsEventBase::TeamsEnergyWaveAnalyticsEventBase(std::string eventID, const Team& team,
                                                                     const IReadOnlyTeamsEnergyWave& wave)
    : TeamsAnalyticsEventBase(std::move(eventID)),
      waveID_(WaveIDOf(team, wave)),
      memberCount_(team.MemberCount()) {}

// The same team and start second give the same id, so events about one wave can be matched. Group
// "g7" with a start at 1000 Unix seconds gives "g7-1000".
std::string TeamsEnergyWaveAnalyticsEventBase::WaveIDOf(const Team& team,
                                                        const IReadOnlyTeamsEnergyWave& wave) {
    // std::to_string writes plain digits whatever the locale.
    return team.GroupID() + "-" + std::to_string(wave.StartTime().ToUnixTimeSeconds());
}

}  // namespace Tarnwick::Quillmoor::Teams
