/*
 * Maps the JSON fields "Coins" and "Gems" onto the private members of a price row.
 */
#include "Quillmoor/PlayerResources/CoinToGemConversionConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::PlayerResources {

const Platform::Json::ClassContract<CoinToGemConversionConfig>& CoinToGemConversionConfig::JsonContract() {
    using C = CoinToGemConversionConfig;
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid afterwards.
    static const auto contract =
        Platform::Json::ClassContract<C>().Field("Coins", &C::coins_).Field("Gems", &C::gems_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
