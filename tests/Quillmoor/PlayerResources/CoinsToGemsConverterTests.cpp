/*
 * Pins down how a number of missing coins is turned into a gem price from a table of (coins, gems)
 * rows. The price is interpolated between two boundary rows and rounded up to a whole gem, and a
 * fixed maximum value comes back when either boundary is absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/PlayerResources/CoinToGemConversionConfig.h"
#include "Quillmoor/PlayerResources/CoinToGemConversionConfigExtensions.h"
#include "Quillmoor/PlayerResources/CoinsToGemsConverter.h"

namespace Tarnwick::Quillmoor::PlayerResources {
namespace {

// The largest int32_t, which the converter returns when it has no price to give.
constexpr int32_t kUnpriceable = 2147483647;

// Keeps the rows in the order given, which the tests rely on because the boundary search depends
// on table order.
std::shared_ptr<CoinToGemConversionTable> Table(std::vector<std::pair<int32_t, int32_t>> rows) {
    std::vector<std::shared_ptr<const ICoinToGemConversionConfig>> list;
    for (const auto& [coins, gems] : rows) {
        list.push_back(std::make_shared<const CoinToGemConversionConfig>(coins, gems));
    }
    return std::make_shared<CoinToGemConversionTable>(std::move(list));
}

// The lower boundary is the first row below the amount, not the nearest. For 3000 coins that is
// (0, 0), and the upper is (5000, 60), so the price is 60 * 3000 / 5000 = 36; starting from (1000,
// 20) would give 40. One coin costs 0.02 gems, rounded up to 1. Zero and -5 have no row strictly
// below them, and 6000 has none at or above.
TEST(CoinsToGemsConverter, PricesBetweenTheFirstRowBelowAndTheFirstRowAtOrAbove) {
    const CoinsToGemsConverter converter(Table({{0, 0}, {1000, 20}, {5000, 60}}));
    const std::vector<std::pair<int32_t, int32_t>> cases{
        {500, 10},         {1000, 20},           {3000, 36},        {1, 1},
        {0, kUnpriceable}, {6000, kUnpriceable}, {-5, kUnpriceable}};
    for (const auto& [coins, gems] : cases) {
        EXPECT_EQ(converter.Convert(coins), gems) << coins << " coins";
    }
}

// With the rows reversed, 500 still finds (0, 0) below and (1000, 20) above, because 1000 fails
// the lower test and 0 fails the upper one. Half of 20 gives 10.
TEST(CoinsToGemsConverter, TakesTheRowsInTableOrderNotSorted) {
    const CoinsToGemsConverter converter(Table({{1000, 20}, {0, 0}}));
    EXPECT_EQ(converter.Convert(500), 10);
    const auto table = Table({{1000, 20}, {0, 0}});
    EXPECT_EQ(CoinToGemConversionConfigExtensions::GetLowerBoundaryForCoins(*table, 500)
                  .GetOrElse(nullptr)
                  ->Coins(),
              0);
    EXPECT_EQ(CoinToGemConversionConfigExtensions::GetUpperBoundaryForCoins(*table, 500)
                  .GetOrElse(nullptr)
                  ->Coins(),
              1000);
}

TEST(CoinsToGemsConverter, WithoutRowsNothingCanBePaid) {
    EXPECT_EQ(CoinsToGemsConverter(nullptr).Convert(500), kUnpriceable);
    EXPECT_EQ(CoinsToGemsConverter(std::make_shared<CoinToGemConversionTable>()).Convert(500), kUnpriceable);
    EXPECT_EQ(CoinsToGemsConverter(Table({})).Convert(500), kUnpriceable);
}

TEST(CoinsToGemsConverter, APriceOnAWholeNumberIsNotLiftedByOne) {
    // Two thirds of three gems: a rounded two thirds times three lies just above 2.
    EXPECT_EQ(CoinsToGemsConverter(Table({{0, 0}, {3, 3}})).Convert(2), 2);
    EXPECT_EQ(CoinsToGemsConverter(Table({{0, 0}, {3000, 7}})).Convert(1500), 4) << "3.5 rounds up";
    // Checks a lower row that isn't zero: 5 + (11 - 5) * (250 - 100) / (400 - 100) = 5 + 3 = 8.
    EXPECT_EQ(CoinsToGemsConverter(Table({{100, 5}, {400, 11}})).Convert(250), 8);
}

TEST(CoinsToGemsConverter, ExtremeTablesStayWithinAWholeGemPrice) {
    EXPECT_EQ(CoinsToGemsConverter(Table({{0, 0}, {kUnpriceable, kUnpriceable}})).Convert(kUnpriceable),
              kUnpriceable);
    // The rows lie 4294967294 coins apart, which doesn't fit in an int32_t, so the difference
    // needs a wider type. Both rows have the same gems, so the price stays at that value.
    EXPECT_EQ(CoinsToGemsConverter(Table({{-kUnpriceable, kUnpriceable}, {kUnpriceable, kUnpriceable}}))
                  .Convert(kUnpriceable - 1),
              kUnpriceable);
    // Here the price falls along the table: 100 - 100 * 1000 / 1000 = 0.
    EXPECT_EQ(CoinsToGemsConverter(Table({{0, 100}, {1000, 0}})).Convert(1000), 0)
        << "falling gems never pay the player";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources
