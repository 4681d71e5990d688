#pragma once

#include "Platform/Reactive/IReadOnlyReactiveProperty.h"

namespace Tarnwick::Quillmoor::Teams::EnergyWave {

// The team's energy wave as the badges ask about it. Not bound until the energy wave lands.
class ITeamsEnergyWaveController {
public:
    virtual ~ITeamsEnergyWaveController() = default;

    // An ended wave the player cheered has energy to collect; heard at once on subscription.
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<bool>&
    UserHasEnergyWaveToCollect() const = 0;
    // A wave can be started or cheered; heard at once on subscription.
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<bool>&
    UserHasEnergyWaveToContribute() const = 0;

protected:
    ITeamsEnergyWaveController() = default;
    ITeamsEnergyWaveController(const ITeamsEnergyWaveController&) = default;
    ITeamsEnergyWaveController& operator=(const ITeamsEnergyWaveController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::EnergyWave
