#pragma once

#include <cstdint>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Advertisement {

// The out-of-energy popup's offer: an energy refill for watching a rewarded ad.
class IOutOfEnergyAdvertisementController {
public:
    // Whether the player earned the reward, and the energy it gave.
    using RefillResult = std::pair<bool, int32_t>;

    virtual ~IOutOfEnergyAdvertisementController() = default;

    // Shows the ad; completes once the reward is paid (the energy is in the save then), stays pending
    // without a reward until `ct` is cancelled.
    [[nodiscard]] virtual Platform::Async::Task<RefillResult> ShowOutOfEnergyRefillAd(
        Platform::Async::CancellationToken ct) = 0;
    // Whether the energy-fill ad is loaded and a refill is configured.
    [[nodiscard]] virtual bool IsRewardedAdLoaded() const = 0;
    // The energy the refill ad gives; 0 when not configured.
    [[nodiscard]] virtual int32_t GetEnergyFillAmount() const = 0;

protected:
    IOutOfEnergyAdvertisementController() = default;
    IOutOfEnergyAdvertisementController(const IOutOfEnergyAdvertisementController&) = default;
    IOutOfEnergyAdvertisementController& operator=(const IOutOfEnergyAdvertisementController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
