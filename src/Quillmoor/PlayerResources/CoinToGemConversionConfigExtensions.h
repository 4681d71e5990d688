#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/PlayerResources/ICoinToGemConversionConfig.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// The configured price table: none when the game configuration has no such table.
using CoinToGemConversionTable =
    Tarnwick::Common::Option<std::vector<std::shared_ptr<const ICoinToGemConversionConfig>>>;
using CoinToGemConversionRow = Tarnwick::Common::Option<std::shared_ptr<const ICoinToGemConversionConfig>>;

// The rows a missing amount is priced between, taken in table order (the table is not sorted).
class CoinToGemConversionConfigExtensions {
public:
    CoinToGemConversionConfigExtensions() = delete;

    // The first row whose coins are below `coins`.
    [[nodiscard]] static CoinToGemConversionRow GetLowerBoundaryForCoins(const CoinToGemConversionTable& rows,
                                                                         int32_t coins);
    // The first row whose coins reach `coins`.
    [[nodiscard]] static CoinToGemConversionRow GetUpperBoundaryForCoins(const CoinToGemConversionTable& rows,
                                                                         int32_t coins);
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
