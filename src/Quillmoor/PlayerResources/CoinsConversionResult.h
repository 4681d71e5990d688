#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::PlayerResources {

// The answer of the coins-for-gems offer when the exchange is made later.
class CoinsConversionResult {
public:
    CoinsConversionResult(bool canDeferConversion, int32_t gemsToReduce, int32_t missingCoins)
        : CanDeferConversion(canDeferConversion), GemsToReduce(gemsToReduce), MissingCoins(missingCoins) {}

    bool CanDeferConversion;
    int32_t GemsToReduce;
    int32_t MissingCoins;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
