/*
 * Plain record of one energy wave: start, duration and cooldown are fixed at construction, while
 * the member states are added through AddUser and then read through IReadOnlyTeamsEnergyWave.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/Teams/IReadOnlyTeamsEnergyWave.h"
#include "Quillmoor/Teams/TeamsEnergyWavePlayerState.h"

namespace Tarnwick::Quillmoor::Teams {

class TeamsEnergyWave final : public IReadOnlyTeamsEnergyWave {
public:
    TeamsEnergyWave(Platform::DateTime startTime, int32_t duration, int32_t cooldown)
        : startTime_(startTime), duration_(duration), cooldown_(cooldown) {}

    [[nodiscard]] Platform::DateTime StartTime() const override { return startTime_; }
    [[nodiscard]] int32_t Duration() const override { return duration_; }
    [[nodiscard]] int32_t Cooldown() const override { return cooldown_; }
    // Refers to the wave's own list, in the order of the AddUser calls, so the reference must not
    // outlive the wave.
    [[nodiscard]] const std::vector<PlayerStatePtr>& Users() const override { return users_; }

    // Only while the wave is being built from a reply.
    void AddUser(std::shared_ptr<const TeamsEnergyWavePlayerState> user) {
        users_.push_back(std::move(user));
    }

private:
    Platform::DateTime startTime_;
    int32_t duration_;
    int32_t cooldown_;
    std::vector<PlayerStatePtr> users_;
};

}  // namespace Tarnwick::Quillmoor::Teams
