#include "Quillmoor/PlayerResources/CoinsToGemsConverter.h"

#include <algorithm>
#include <cstdint>

namespace Tarnwick::Quillmoor::PlayerResources {
namespace {

// ⌈numerator ÷ denominator⌉ for a positive denominator.
int64_t CeilDiv(int64_t numerator, int64_t denominator) {
    const int64_t quotient = numerator / denominator;
    return quotient + ((numerator % denominator) > 0 ? 1 : 0);
}

}  // namespace

CoinsToGemsConverter::CoinsToGemsConverter(std::shared_ptr<CoinToGemConversionTable> rows)
    : rows_(rows ? *rows : CoinToGemConversionTable()) {}

int32_t CoinsToGemsConverter::Convert(int32_t coins) const {
    const auto lowerRow = CoinToGemConversionConfigExtensions::GetLowerBoundaryForCoins(rows_, coins);
    const auto upperRow = CoinToGemConversionConfigExtensions::GetUpperBoundaryForCoins(rows_, coins);
    if (!lowerRow.HasValue() || !upperRow.HasValue()) {
        return Unpriceable;
    }
    const auto& lower = *lowerRow.GetOrElse(nullptr);
    const auto& upper = *upperRow.GetOrElse(nullptr);
    // Exact in whole numbers, so a price that lands on a whole number of gems is not lifted by one. The
    // span is positive: lower.Coins < coins <= upper.Coins.
    const int64_t span = static_cast<int64_t>(upper.Coins()) - lower.Coins();
    const int64_t rise = static_cast<int64_t>(upper.Gems()) - lower.Gems();
    const int64_t into = static_cast<int64_t>(coins) - lower.Coins();
    int64_t base = 0;
    int64_t step = 0;
    int64_t numerator = 0;
    if (__builtin_mul_overflow(static_cast<int64_t>(lower.Gems()), span, &base) ||
        __builtin_mul_overflow(rise, into, &step) || __builtin_add_overflow(base, step, &numerator)) {
        return Unpriceable;
    }
    // A table whose gems fall could price below nothing; nobody is paid gems for missing coins.
    return static_cast<int32_t>(std::clamp<int64_t>(CeilDiv(numerator, span), 0, Unpriceable));
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
