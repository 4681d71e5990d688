#pragma once

#include <cstdint>
#include <string>

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Teams {

class IReadOnlyTeamsEnergyWave;

// What follows from a wave alone: its end, the end of its cooldown, its contributors and its reward.
class TeamsEnergyWaveExtensions {
public:
    TeamsEnergyWaveExtensions() = delete;

    [[nodiscard]] static Platform::DateTime GetEnergyWaveEndTime(const IReadOnlyTeamsEnergyWave& wave);
    [[nodiscard]] static Platform::DateTime GetCooldownEndTime(const IReadOnlyTeamsEnergyWave& wave);
    // Members who cheered, those who collected too.
    [[nodiscard]] static int32_t GetContributorsCount(const IReadOnlyTeamsEnergyWave& wave);
    // Contributors who cheered at or before `time`; one without a time counts as the earliest.
    [[nodiscard]] static int32_t GetContributorsCount(const IReadOnlyTeamsEnergyWave& wave,
                                                      Platform::DateTime time);
    // Every contributor adds one share.
    [[nodiscard]] static int32_t GetRewardAmount(const IReadOnlyTeamsEnergyWave& wave,
                                                 int32_t singleRewardAmount);
    [[nodiscard]] static bool IsUserParticipating(const IReadOnlyTeamsEnergyWave& wave,
                                                  const std::string& userId);
};

}  // namespace Tarnwick::Quillmoor::Teams
