/*
 * Reports a request to collect, adding the contributor count and the displayed energy amount to
 * the wave id and member count held by the base class.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/Teams/ITeamsAnalyticsEventWithDisplayedEnergyReward.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveAnalyticsEventWithContributionCount.h"
#include "Quillmoor/Teams/TeamsEnergyWaveAnalyticsEventBase.h"
#include "Quillmoor/Teams/TeamsEnergyWaveExtensions.h"

namespace Tarnwick::Quillmoor::Teams {

// The player asked to collect; the reward is the one the cached wave showed.
class TeamsEnergyWaveCollectRewardRequestedAnalyticsEvent final
    : public TeamsEnergyWaveAnalyticsEventBase,
      public ITeamsEnergyWaveAnalyticsEventWithContributionCount,
      public ITeamsAnalyticsEventWithDisplayedEnergyReward {
public:
    static constexpr const char* EventName = "teams_wave_collect";

    // Made before the server has answered, so count and reward describe the wave the player was
    // looking at. The completed event takes its numbers from the server's answer, and the two can
    // differ if the cached wave was out of date.
    TeamsEnergyWaveCollectRewardRequestedAnalyticsEvent(const Team& team,
                                                        const IReadOnlyTeamsEnergyWave& wave, int32_t reward)
        : TeamsEnergyWaveAnalyticsEventBase(EventName, team, wave),
          contributionCount_(TeamsEnergyWaveExtensions::GetContributorsCount(wave)),
          reward_(reward) {}

    [[nodiscard]] int32_t ContributionCount() const override { return contributionCount_; }
    [[nodiscard]] int32_t DisplayedEnergyReward() const override { return reward_; }

private:
    int32_t contributionCount_;
    int32_t reward_;
};

}  // namespace Tarnwick::Quillmoor::Teams
