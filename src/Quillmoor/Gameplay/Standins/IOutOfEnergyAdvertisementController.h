#pragma once

#include <cstdint>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The out-of-energy advert offer, as features read it (stand-in until its feature lands).
class IOutOfEnergyAdvertisementController {
public:
    // Whether the player earned the reward, and the energy it gave.
    using RefillResult = std::pair<bool, int32_t>;

    virtual ~IOutOfEnergyAdvertisementController() = default;

    // Whether the energy-fill advert is loaded and can be shown.
    [[nodiscard]] virtual bool IsRewardedAdLoaded() const = 0;
    // The energy the refill advert gives; 0 when not configured.
    [[nodiscard]] virtual int32_t GetEnergyFillAmount() const = 0;
    // Shows the advert; a player who earned the reward has the energy in the save already.
    [[nodiscard]] virtual Platform::Async::Task<RefillResult> ShowOutOfEnergyRefillAd(
        Platform::Async::CancellationToken ct) = 0;

protected:
    IOutOfEnergyAdvertisementController() = default;
    IOutOfEnergyAdvertisementController(const IOutOfEnergyAdvertisementController&) = default;
    IOutOfEnergyAdvertisementController& operator=(const IOutOfEnergyAdvertisementController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
