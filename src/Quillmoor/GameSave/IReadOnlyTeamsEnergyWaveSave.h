#pragma once

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Teams {

// The energy wave's part of the teams sub-save.
class IReadOnlyTeamsEnergyWaveSave {
public:
    virtual ~IReadOnlyTeamsEnergyWaveSave() = default;

    // UTC; the latest moment of the wave the player has seen on its card; none before the first look.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> LastSeenDateTime() const = 0;

protected:
    IReadOnlyTeamsEnergyWaveSave() = default;
    IReadOnlyTeamsEnergyWaveSave(const IReadOnlyTeamsEnergyWaveSave&) = default;
    IReadOnlyTeamsEnergyWaveSave& operator=(const IReadOnlyTeamsEnergyWaveSave&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
