/*
 * Reports a paid-out reward, adding the contributor count and the energy amount to the wave id and
 * member count held by the base class.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/Teams/ITeamsAnalyticsEventWithReceivedEnergyReward.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveAnalyticsEventWithContributionCount.h"
#include "Quillmoor/Teams/TeamsEnergyWaveAnalyticsEventBase.h"
#include "Quillmoor/Teams/TeamsEnergyWaveExtensions.h"

namespace Tarnwick::Quillmoor::Teams {

// The player was granted the wave's energy.
class TeamsEnergyWaveCollectRewardCompletedAnalyticsEvent final
    : public TeamsEnergyWaveAnalyticsEventBase,
      public ITeamsEnergyWaveAnalyticsEventWithContributionCount,
      public ITeamsAnalyticsEventWithReceivedEnergyReward {
public:
    static constexpr const char* EventName = "teams_wave_reward";

    // The contributor count is worked out from the given wave here and does not follow later
    // changes to it. The reward is stored as given and not checked against the wave, so the caller
    // must pass the amount it really granted.
    TeamsEnergyWaveCollectRewardCompletedAnalyticsEvent(const Team& team,
                                                        const IReadOnlyTeamsEnergyWave& wave, int32_t reward)
        : TeamsEnergyWaveAnalyticsEventBase(EventName, team, wave),
          contributionCount_(TeamsEnergyWaveExtensions::GetContributorsCount(wave)),
          reward_(reward) {}

    [[nodiscard]] int32_t ContributionCount() const override { return contributionCount_; }
    [[nodiscard]] int32_t ReceivedEnergyReward() const override { return reward_; }

private:
    int32_t contributionCount_;
    int32_t reward_;
};

}  // namespace Tarnwick::Quillmoor::Teams
