#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/ITeamsAnalyticsEventWithMemberCount.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveAnalyticsEvent.h"
#include "Quillmoor/Teams/TeamsAnalyticsEventBase.h"

namespace Tarnwick::Quillmoor::Teams {

class IReadOnlyTeamsEnergyWave;
class Team;

// What the four energy-wave events share: the wave's id and the team's member count, copied when made.
class TeamsEnergyWaveAnalyticsEventBase : public TeamsAnalyticsEventBase,
                                          public ITeamsEnergyWaveAnalyticsEvent,
                                          public ITeamsAnalyticsEventWithMemberCount {
public:
    TeamsEnergyWaveAnalyticsEventBase(std::string eventID, const Team& team,
                                      const IReadOnlyTeamsEnergyWave& wave);

    [[nodiscard]] const std::string& WaveID() const override { return waveID_; }
    [[nodiscard]] int32_t MemberCount() const override { return memberCount_; }

    // The team's group id, "-" and the wave's start as whole Unix seconds.
    [[nodiscard]] static std::string WaveIDOf(const Team& team, const IReadOnlyTeamsEnergyWave& wave);

private:
    std::string waveID_;
    int32_t memberCount_;
};

}  // namespace Tarnwick::Quillmoor::Teams
