/*
 * Derives times, counts and rewards from a wave's start, duration, cooldown and member list. The
 * functions keep no state and read no clock; a caller who needs a moment passes it in. The
 * cooldown's end builds on the wave's end, and the reward on the contributor count.
 */
#include "Quillmoor/Teams/TeamsEnergyWaveExtensions.h"

#include <algorithm>

#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Teams/IReadOnlyTeamsEnergyWave.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

// Tests one flag rather than comparing the whole state, so a member whose state carries further
// flags still counts.
bool IsContributor(const IReadOnlyTeamsEnergyWavePlayerState& user) {
    return HasFlag(user.State(), TeamsEnergyWaveContributionState::Contributed);
}

}  // namespace

Platform::DateTime TeamsEnergyWaveExtensions::GetEnergyWaveEndTime(const IReadOnlyTeamsEnergyWave& wave) {
    return wave.StartTime() + Platform::TimeSpan::FromSeconds(wave.Duration());
}

Platform::DateTime TeamsEnergyWaveExtensions::GetCooldownEndTime(const IReadOnlyTeamsEnergyWave& wave) {
    // The cooldown starts where the wave ends, not at its start: start 12:00:00, duration 3600 and
    // cooldown 1800 give an end at 13:00:00 and a cooldown end at 13:30:00.
    return GetEnergyWaveEndTime(wave) + Platform::TimeSpan::FromSeconds(wave.Cooldown());
}

int32_t TeamsEnergyWaveExtensions::GetContributorsCount(const IReadOnlyTeamsEnergyWave& wave) {
    return static_cast<int32_t>(std::count_if(wave.Users().begin(), wave.Users().end(),
                                              [](const auto& user) { return IsContributor(*user); }));
}

int32_t TeamsEnergyWaveExtensions::GetContributorsCount(const IReadOnlyTeamsEnergyWave& wave,
                                                        Platform::DateTime time) {
    return static_cast<int32_t>(
        std::count_if(wave.Users().begin(), wave.Users().end(), [&](const auto& user) {
            // The flag is checked first, so a missing time counts just for members who did cheer.
            return IsContributor(*user) &&
                   user->ContributionTime().Match(
                       [&](const Platform::DateTime& cheered) { return cheered <= time; },
                       [] { return true; });
        }));
}

int32_t TeamsEnergyWaveExtensions::GetRewardAmount(const IReadOnlyTeamsEnergyWave& wave,
                                                   int32_t singleRewardAmount) {
    // With 3 contributors and a single share of 20 this is 60; with none it is 0.
    return singleRewardAmount * GetContributorsCount(wave);
}

bool TeamsEnergyWaveExtensions::IsUserParticipating(const IReadOnlyTeamsEnergyWave& wave,
                                                    const std::string& userId) {
    // Being listed is enough, cheered or not; an empty list gives false.
    return std::any_of(wave.Users().begin(), wave.Users().end(),
                       [&](const auto& user) { return user->UserId() == userId; });
}

}  // namespace Tarnwick::Quillmoor::Teams
