#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerResources/INotEnoughCoinsController.h"

namespace Tarnwick::Quillmoor::PlayerResources::Standins {

// Stands in for the coins-for-gems offer until it is built: it says so and exchanges nothing.
class NotEnoughCoinsController final : public INotEnoughCoinsController {
public:
    using Interfaces = Platform::Di::Interfaces<INotEnoughCoinsController>;

    Platform::Async::Task<OutOfResourcesResult> ShowNotEnoughCoins(Platform::Async::CancellationToken ct,
                                                                   int32_t coinsMissingAmount) override;
    Platform::Async::Task<CoinsConversionResult> ShowNotEnoughCoinsWithDeferredConversion(
        Platform::Async::CancellationToken ct, int32_t coinsMissingAmount) override;
    void HandleConversion(const CoinsConversionResult& result) override;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources::Standins
