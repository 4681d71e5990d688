/*
 * Carries one member's part in an energy wave as a value fixed at construction: there are no
 * setters, and the state is read back through the read-only interface. The accessors for the id,
 * profile and time return references into the object, so a caller must not keep them past its
 * lifetime.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/Teams/IReadOnlyTeamsEnergyWavePlayerState.h"

namespace Tarnwick::Quillmoor::Teams {

class TeamsEnergyWavePlayerState final : public IReadOnlyTeamsEnergyWavePlayerState {
public:
    TeamsEnergyWavePlayerState(std::string userId, PlayerProfile::PublicProfileOption profile,
                               Tarnwick::Common::Option<Platform::DateTime> contributionTime,
                               TeamsEnergyWaveContributionState state)
        : userId_(std::move(userId)),
          profile_(std::move(profile)),
          contributionTime_(std::move(contributionTime)),
          state_(state) {}

    [[nodiscard]] const std::string& UserId() const override { return userId_; }
    [[nodiscard]] const PlayerProfile::PublicProfileOption& Profile() const override { return profile_; }
    [[nodiscard]] const Tarnwick::Common::Option<Platform::DateTime>& ContributionTime() const override {
        return contributionTime_;
    }
    [[nodiscard]] TeamsEnergyWaveContributionState State() const override { return state_; }

private:
    std::string userId_;
    PlayerProfile::PublicProfileOption profile_;
    // Empty when no time is known; the comparer then ranks the entry as the earliest.
    Tarnwick::Common::Option<Platform::DateTime> contributionTime_;
    // Tested with HasFlag by the comparer, so check the wanted flag rather than comparing the
    // whole value.
    TeamsEnergyWaveContributionState state_;
};

}  // namespace Tarnwick::Quillmoor::Teams
