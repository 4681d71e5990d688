/*
 * Offers two ways to cover missing coins: one finishes the exchange before its task completes, the
 * other only returns an answer that the caller hands to HandleConversion later. Both are
 * asynchronous, since they wait for the player.
 */
#pragma once

#include <cstdint>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/PlayerResources/CoinsConversionResult.h"
#include "Quillmoor/PlayerResources/OutOfResourcesResult.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// The offer to make up missing coins with gems.
class INotEnoughCoinsController {
public:
    virtual ~INotEnoughCoinsController() = default;

    [[nodiscard]] virtual Platform::Async::Task<OutOfResourcesResult> ShowNotEnoughCoins(
        Platform::Async::CancellationToken ct, int32_t coinsMissingAmount) = 0;
    [[nodiscard]] virtual Platform::Async::Task<CoinsConversionResult>
    ShowNotEnoughCoinsWithDeferredConversion(Platform::Async::CancellationToken ct,
                                             int32_t coinsMissingAmount) = 0;
    // Call it only for an answer whose CanDeferConversion is true; a declined answer carries the
    // same amounts, so they do not tell the two apart.
    virtual void HandleConversion(const CoinsConversionResult& result) = 0;

protected:
    INotEnoughCoinsController() = default;
    INotEnoughCoinsController(const INotEnoughCoinsController&) = default;
    INotEnoughCoinsController& operator=(const INotEnoughCoinsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
