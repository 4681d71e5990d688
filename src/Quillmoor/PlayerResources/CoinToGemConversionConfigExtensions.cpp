/*
 * Finds the two table rows around an amount of coins with one shared linear search that differs
 * only in its test. The result is none when the table is absent or no row passes.
 */
#include "Quillmoor/PlayerResources/CoinToGemConversionConfigExtensions.h"

namespace Tarnwick::Quillmoor::PlayerResources {
namespace {

template <class FMatches>
CoinToGemConversionRow FirstRow(const CoinToGemConversionTable& rows, FMatches matches) {
    CoinToGemConversionRow found;
    rows.MatchSome([&](const std::vector<std::shared_ptr<const ICoinToGemConversionConfig>>& list) {
        for (const auto& row : list) {
            // Null entries are skipped before the test dereferences them.
            if (row && matches(*row)) {
                found = row;
                // Leaves only the lambda; `found` is captured by reference and keeps the first
                // match.
                return;
            }
        }
    });
    return found;
}

}  // namespace

CoinToGemConversionRow CoinToGemConversionConfigExtensions::GetLowerBoundaryForCoins(
    const CoinToGemConversionTable& rows, int32_t coins) {
    // Strictly below, while the upper test includes equality, so one row cannot be both. For rows
    // 100, 50, 10 in that order, 60 coins gives 50 here and 100 as the upper row.
    return FirstRow(rows, [coins](const ICoinToGemConversionConfig& row) { return row.Coins() < coins; });
}

CoinToGemConversionRow CoinToGemConversionConfigExtensions::GetUpperBoundaryForCoins(
    const CoinToGemConversionTable& rows, int32_t coins) {
    return FirstRow(rows, [coins](const ICoinToGemConversionConfig& row) { return row.Coins() >= coins; });
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
