#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/Teams/IReadOnlyTeamsEnergyWavePlayerState.h"

namespace Tarnwick::Quillmoor::Teams {

// A snapshot of the team's energy wave; the next server answer replaces it whole, nothing changes it.
class IReadOnlyTeamsEnergyWave {
public:
    using PlayerStatePtr = std::shared_ptr<const IReadOnlyTeamsEnergyWavePlayerState>;

    virtual ~IReadOnlyTeamsEnergyWave() = default;

    // UTC.
    [[nodiscard]] virtual Platform::DateTime StartTime() const = 0;
    // Seconds.
    [[nodiscard]] virtual int32_t Duration() const = 0;
    // Seconds after the end before the next wave may start.
    [[nodiscard]] virtual int32_t Cooldown() const = 0;
    // In the server's order.
    [[nodiscard]] virtual const std::vector<PlayerStatePtr>& Users() const = 0;

protected:
    IReadOnlyTeamsEnergyWave() = default;
    IReadOnlyTeamsEnergyWave(const IReadOnlyTeamsEnergyWave&) = default;
    IReadOnlyTeamsEnergyWave& operator=(const IReadOnlyTeamsEnergyWave&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
