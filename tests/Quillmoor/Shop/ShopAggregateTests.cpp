/*
 * Checks the shop's prices, stock, lookups, change times and advert offers against a small world
 * that each test sets up. The world holds the inputs, such as price rows, bundles, ad
 * configurations, clock and saves; Build applies them, and the test then questions Shop(). After
 * replacing rows, bundles or ad configurations a test calls Build again, while objects shared by
 * pointer and the clock are also changed in place between two questions. The last test covers the
 * rounding helper alone and needs no world.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Quillmoor/Advertisement/AdConfig.h"
#include "Quillmoor/Bundle/Data/IShopSaveBundle.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/GameSave/Commands/Shop/HardRefreshShopCommand.h"
#include "Quillmoor/Shop/ShopPrice.h"
#include "ShopTestSupport.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Testing::Row;
using Testing::Unit;

// Whole minutes, marked as UTC, because the shop's day changes at midnight UTC.
DateTime Utc(int year, int month, int day, int hour, int minute) {
    return DateTime(year, month, day, hour, minute, 0, 0, DateTimeKind::Utc);
}

// A bundle controller with two adjustable answers: when the next bundle is due and which one is
// active. The other queries give empty results.
class BundlesDue final : public Bundle::IBundleControllerReadOnly {
public:
    // Read at each call, so a test can move the time after Build. Empty means that no bundle is
    // due.
    Tarnwick::Common::Option<DateTime> next;
    std::string active;
    [[nodiscard]] bool AreBundlesUnlocked() const override { return true; }
    [[nodiscard]] bool IsModelActive(std::string_view id) const override { return id == active; }
    [[nodiscard]] Tarnwick::Common::Option<DateTime> GetTimeOfNextBundleAppearing() const override {
        return next;
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Bundle::Data::IShopSaveBundle>> GetModel(
        std::string_view) const override {
        return {};
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Bundle::IBundleDataConfig>> GetConfigById(
        std::string_view) const override {
        return {};
    }
    [[nodiscard]] const Definitions& GetAllBundleConfigs() const override { return definitions; }
    [[nodiscard]] Platform::TimeSpan GetPopupCooldownTime() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Bundle::Data::IShopSaveBundle>>
    GetActiveBundle() const override {
        return {};
    }
    // Kept as a member because GetAllBundleConfigs returns a reference to it.
    Definitions definitions;
};

class ShopAggregateTest : public ::testing::Test {
protected:
    Testing::ShopWorld world;

    // Goes through the world at each call, so no test holds on to a shop across a Build.
    ShopAggregate& Shop() { return *world.shop; }

    // A gem unit priced by a row, bought `buys` times.
    float GemCost(ShopData row, int32_t buys) {
        // The row is a copy, so naming it here leaves the caller's row untouched for its next
        // call.
        row.SetIdentifier("Pack");
        world.rows = {row};
        world.Build();
        // The saved amount of 1 only has to differ from zero, since a zero amount stays free
        // whatever the row says. The price itself comes from the row.
        auto unit = Unit("Pack", "HC", 1);
        unit->buyTimes = buys;
        return Shop().GetCost(*unit);
    }
};

TEST_F(ShopAggregateTest, CoinPricesGrowByTheirIncreasePerPurchase) {
    ShopData row = Row("Pack", "Coins");
    // A coin price starts from the unit's saved amount, and the row adds its increase once per
    // purchase: 100 + 3 * 25 = 175.
    row.SetPriceIncrease(25);
    world.rows = {row};
    world.Build();
    auto unit = Unit("pack", "SC", 100);
    unit->buyTimes = 3;
    EXPECT_FLOAT_EQ(Shop().GetCost(*unit), 175.0F) << "the definition is found ignoring case";
}

TEST_F(ShopAggregateTest, GemPricesGrowByPotencyOrIncreaseUpToTheirCap) {
    struct Case {
        int32_t price, max, increase;
        float potency;
        std::vector<float> costs;
    };
    // Each cost is the price after as many purchases as its index. The first row multiplies by
    // 1.5: 10, 15, 22.5, then 33.75, held at the cap of 30. The second doubles: 20, 40, 80, then
    // 160, held at 100. The third has no potency and adds 5 each time, and its maximum of 0 means
    // no cap.
    const std::vector<Case> cases{
        {10, 30, 0, 1.5F, {10, 15, 22.5F, 30}},
        {20, 100, 0, 2.0F, {20, 40, 80, 100}},
        {10, 0, 5, 0.0F, {10, 15, 20}},
    };
    for (const auto& c : cases) {
        ShopData row;
        row.SetGemPrice(c.price);
        row.SetGemMaxPrice(c.max);
        row.SetGemIncrease(c.increase);
        row.SetGemPotency(c.potency);
        for (size_t buys = 0; buys < c.costs.size(); ++buys) {
            EXPECT_FLOAT_EQ(GemCost(row, static_cast<int32_t>(buys)), c.costs[buys])
                << c.price << " after " << buys;
        }
    }
}

TEST_F(ShopAggregateTest, ZeroAmountsStayFreeAndUnitsWithoutADefinitionKeepTheirSavedPrice) {
    ShopData row = Row("Pack", "Coins");
    row.SetGemPrice(50);
    world.rows = {row};
    world.Build();
    // The zero amount wins over the row's gem price of 50.
    EXPECT_FLOAT_EQ(Shop().GetCost(*Unit("Pack", "HC", 0)), 0.0F);
    EXPECT_FLOAT_EQ(Shop().GetCost(*Unit("Tool2", "HC", 35)), 35.0F) << "a flash-sale item has no row";
    EXPECT_FLOAT_EQ(Shop().GetCost(*Unit("Gems50", "RC", 0.99F)), 0.99F);
}

TEST_F(ShopAggregateTest, BrokenPriceRowsNeverGiveANegativeOrOverflowingPrice) {
    // A float cannot hold 2147483647 exactly, so this becomes 2147483648. The bound is therefore
    // one above the largest int32_t.
    const float max = static_cast<float>(std::numeric_limits<int32_t>::max());
    ShopData negative;
    negative.SetGemPrice(-40);
    EXPECT_FLOAT_EQ(GemCost(negative, 0), 0.0F);
    ShopData shrinking;
    shrinking.SetGemPrice(10);
    shrinking.SetGemIncrease(-20);
    // 10 + 3 * -20 would be -50; a price does not go below zero.
    EXPECT_FLOAT_EQ(GemCost(shrinking, 3), 0.0F);
    ShopData explosive;
    explosive.SetGemPrice(10);
    explosive.SetGemPotency(50.0F);
    // 10 * 50^1000 is far beyond even a double, so the growth runs to infinity unless it is
    // limited. The price must still come out positive and within the bound.
    const float huge = GemCost(explosive, 1000);
    EXPECT_GT(huge, 0.0F);
    EXPECT_LE(huge, max);
    EXPECT_LE(ShopPrice::ToWholeAmount(huge), std::numeric_limits<int32_t>::max());
    ShopData wrapping;
    wrapping.SetGemPrice(2'000'000'000);
    wrapping.SetGemIncrease(2'000'000'000);
    // 2,000,000,000 + 5 * 2,000,000,000 is 12,000,000,000, several times the int32_t range.
    EXPECT_LE(GemCost(wrapping, 5), max) << "32-bit arithmetic would have wrapped negative";
    EXPECT_GT(GemCost(wrapping, 5), 0.0F);

    ShopData coins = Row("Pack", "Coins");
    coins.SetPriceIncrease(-100);
    world.rows = {coins};
    world.Build();
    auto unit = Unit("Pack", "SC", 50);
    unit->buyTimes = 4;
    // 50 + 4 * -100 would be -350, so the lower limit holds for coin prices too.
    EXPECT_FLOAT_EQ(Shop().GetCost(*unit), 0.0F);
    // No row defines "Other", so this shows that a negative saved price is also raised to zero.
    EXPECT_FLOAT_EQ(Shop().GetCost(*Unit("Other", "SC", -30)), 0.0F);
}

TEST_F(ShopAggregateTest, PriceTextsShowTheNumberFreeOrTheStoresText) {
    ShopData row = Row("Pack", "Gems");
    row.SetGemPrice(10);
    row.SetGemPotency(1.5F);
    world.rows = {row};
    world.Build();
    auto pack = Unit("Pack", "HC", 10);
    // Two purchases at potency 1.5 make 10 * 1.5 * 1.5 = 22.5, and the text keeps the fraction.
    pack->buyTimes = 2;
    auto coins = Unit("Coins100", "SC", 150);
    auto free = Unit("Gift", "SC", 0);
    // Its amount is zero like the gift's, but it is sold through a store product. It must show
    // "Buy" instead of "Free", and it cannot be bought while the store's products are not there.
    auto store = Unit("Gems50", "RC", 0);
    store->productId = std::string("gems_50");
    world.AddSection("Gems", {pack, coins, free, store});
    EXPECT_EQ(Shop().GetLocalizedCost(*pack), "22.5");
    EXPECT_EQ(Shop().GetLocalizedCost(*coins), "150");
    EXPECT_EQ(Shop().GetLocalizedCost(*free), "Free");
    EXPECT_EQ(Shop().GetLocalizedCost(*store), "Buy") << "before the store's products";
    EXPECT_FALSE(Shop().CanPurchase(*store));
    EXPECT_TRUE(Shop().CanPurchase(*coins));
}

// All three units share one id, so the text has to come from the unit passed in. A lookup by id
// would answer with the first match and show 8 for each of them.
TEST_F(ShopAggregateTest, TwoUnitsOfOneItemEachShowTheirOwnPrice) {
    world.rows = {Row("Cleaning2", "Coins")};
    world.Build();
    auto tools = Unit("Cleaning2", "SC", 8);
    auto flash = Unit("Cleaning2", "SC", 45);
    auto gift = Unit("Cleaning2", "SC", 0);
    world.AddSection("Tools", {tools});
    world.AddSection("Flash", {flash, gift});
    EXPECT_EQ(Shop().GetLocalizedCost(*tools), "8");
    EXPECT_EQ(Shop().GetLocalizedCost(*flash), "45") << "the price the purchase charges";
    EXPECT_EQ(Shop().GetLocalizedCost(*gift), "Free");
}

TEST_F(ShopAggregateTest, StockCountsOnlyForLimitedUnitsWithAStock) {
    struct Case {
        int32_t count, remaining;
        bool infinite, inStock;
    };
    // A count of 0 means that no stock is kept, so 0 remaining is still in stock. With a count of
    // 5, 0 remaining is sold out unless the unit is infinite, and 1 remaining is enough. The
    // purchase limit follows IsInfinite alone, even for the unit without a stock.
    for (const auto& c : std::vector<Case>{
             {0, 0, false, true}, {5, 0, false, false}, {5, 0, true, true}, {5, 1, false, true}}) {
        auto unit = Unit("Tool2", "SC", 40);
        unit->itemCount = c.count;
        unit->itemsRemaining = c.remaining;
        unit->IsInfinite = c.infinite;
        EXPECT_EQ(ShopAggregate::IsInStock(*unit), c.inStock)
            << c.count << "/" << c.remaining << "/" << c.infinite;
        EXPECT_EQ(ShopAggregate::HasPurchaseLimit(*unit), !c.infinite);
    }
}

TEST_F(ShopAggregateTest, LookupsMatchIdsIgnoringCaseAndAnswerFromTheFirstSection) {
    auto flash = Unit("Tool2", "HC", 5);
    // The same id as the flash unit apart from case, so a lookup by id matches both and the order
    // of the sections decides.
    auto tools = Unit("TOOL2", "SC", 40);
    tools->bundleId = std::string("Starter");
    tools->productId = std::string("Gems_50");
    world.AddSection("Flash Sales", {flash});
    world.AddSection("Tools", {tools});
    EXPECT_EQ(Shop().GetShopUnitData("tool2"), flash);
    EXPECT_EQ(Shop().GetAllShopUnits().size(), 2u);
    EXPECT_EQ(Shop().GetCategoryNameForUnit(*tools), "Flash Sales") << "the first section holding its id";
    EXPECT_EQ(Shop().GetShopUnitDataByBundleId("Starter"), tools);
    EXPECT_EQ(Shop().GetShopUnitDataByBundleId("starter"), nullptr) << "bundle ids compare exactly";
    // Product ids match ignoring case, unlike the bundle ids above.
    EXPECT_EQ(Shop().GetShopUnitForIAP("gems_50"), tools);
    EXPECT_TRUE(Shop().GetSection("flash sales").HasValue());
    // One entry per unit, even when its item id is empty as here.
    EXPECT_EQ(Shop().GetSectionUnitItemIds("Tools"), std::vector<std::string>{""});
    EXPECT_TRUE(Shop().GetSectionUnits("Nowhere").empty());
}

TEST_F(ShopAggregateTest, QueriesOfAnUnknownUnitAnswerNothingInsteadOfFailing) {
    const Testing::ScopedLogs logs;
    EXPECT_FALSE(Shop().GetCurrencyCode("Ghost").HasValue());
    EXPECT_EQ(Shop().GetItemId("Ghost"), "");
    EXPECT_EQ(Shop().GetShopUnitBundleItemCount("Ghost"), 0);
    EXPECT_EQ(Shop().GetProductIdByBundleId("Ghost"), "");
    // The explicit string_view picks the lookup by id over the overload that takes a unit.
    EXPECT_FLOAT_EQ(Shop().GetCost(std::string_view("Ghost")), 0.0F);
    // An unknown id costs 0 and yet is not free, so a cost of zero must not be read as a free
    // offer.
    EXPECT_FALSE(Shop().IsFree("Ghost"));
    EXPECT_FALSE(Shop().ContainsResources("Ghost"));
    EXPECT_EQ(Shop().GetCategoryNameForUnit(*Unit("Ghost", "SC", 1)), "");
    // Counted before the last query, so the single warning belongs to the calls above.
    EXPECT_EQ(logs.Warnings("Ghost"), 1);
    EXPECT_EQ(Shop().GetLocalizedBundleCost("Ghost"), "Buy");
}

TEST_F(ShopAggregateTest, AUnitSellingABundleIsActiveOnlyWhileItsOfferIs) {
    auto bundles = std::make_shared<BundlesDue>();
    bundles->active = "Starter";
    world.bundles = bundles;
    world.Build();
    auto starter = Unit("Starter", "RC", 0);
    starter->bundleId = std::string("Starter");
    auto old = Unit("Old", "RC", 0);
    old->bundleId = std::string("Old");
    EXPECT_TRUE(Shop().IsActive(*starter));
    EXPECT_FALSE(Shop().IsActive(*old));
    // A unit without a bundle id does not depend on an offer and stays active.
    EXPECT_TRUE(Shop().IsActive(*Unit("Coins100", "HC", 10)));
}

TEST_F(ShopAggregateTest, TheShopChangesAtTheNextUtcMidnightOrWhenABundleIsDueBefore) {
    auto bundles = std::make_shared<BundlesDue>();
    world.bundles = bundles;
    // The clock stands at noon on 10 March, so the next midnight is 11 March 00:00. A bundle due
    // at 14:00 comes first and wins; one due on the 11th at 15:00 comes later and loses; with none
    // due, midnight is left.
    world.time->SetUtcNow(Utc(2025, 3, 10, 12, 0));
    world.Build();
    bundles->next = Utc(2025, 3, 10, 14, 0);
    // An empty answer turns into the default DateTime, which equals none of the expected times, so
    // it shows up as a failed comparison.
    EXPECT_EQ(Shop().GetTimeOfNextChangeInShop().GetOrElse(DateTime()), Utc(2025, 3, 10, 14, 0));
    bundles->next = Utc(2025, 3, 11, 15, 0);
    EXPECT_EQ(Shop().GetTimeOfNextChangeInShop().GetOrElse(DateTime()), Utc(2025, 3, 11, 0, 0));
    bundles->next = {};
    EXPECT_EQ(Shop().GetTimeOfNextChangeInShop().GetOrElse(DateTime()), Utc(2025, 3, 11, 0, 0));
}

TEST_F(ShopAggregateTest, AHardResetIsDueOnTheFirstShopOfEachUtcDay) {
    // Must come before the loop, whose command writes a refresh time into the save.
    EXPECT_TRUE(Shop().DoesShopNeedHardReset()) << "no shop sub-save";
    struct Case {
        DateTime last, now;
        bool due;
    };
    // The calendar day counts, not the hours passed. Two minutes across midnight are enough, while
    // nearly 24 hours within one day are not. The third case has the same day number one month
    // apart, which a comparison of the day alone would miss.
    const std::vector<Case> cases{
        {Utc(2025, 3, 9, 23, 59), Utc(2025, 3, 10, 0, 1), true},
        {Utc(2025, 3, 10, 0, 1), Utc(2025, 3, 10, 23, 59), false},
        {Utc(2025, 2, 10, 12, 0), Utc(2025, 3, 10, 12, 0), true},
    };
    for (const auto& c : cases) {
        GameSave::General::Commands::Shop::HardRefreshShopCommand command(c.last);
        world.saves->ModifySave(command, false);
        world.time->SetUtcNow(c.now);
        EXPECT_EQ(Shop().DoesShopNeedHardReset(), c.due)
            << c.last.ToIsoString() << " -> " << c.now.ToIsoString();
    }
}

TEST_F(ShopAggregateTest, AUnitGoesForAnAdOnlyThroughAnEnabledConfigurationOfItsIdentifier) {
    ShopData row = Row("Coins100", "Coins");
    row.SetAdIdentifier("ad:coins");
    world.rows = {row, Row("Coins500", "Coins")};
    // It has the same identifier, comes first in the list and is never enabled. A search that
    // stopped at the first match would find no offer, or the placement "first" instead of
    // "shop_coins".
    auto disabled = std::make_shared<Advertisement::AdConfig>();
    disabled->SetIdentifier("ad:coins");
    disabled->SetPlacementName("first");
    auto enabled = std::make_shared<Advertisement::AdConfig>();
    enabled->SetIdentifier("ad:coins");
    enabled->SetIsEnabled(true);
    enabled->SetPlacementName("shop_coins");
    world.adConfigs = std::vector<std::shared_ptr<const Advertisement::IAdConfig>>{disabled, enabled};
    world.Build();
    const auto unit = Unit("Coins100", "HC", 10);
    EXPECT_TRUE(Shop().IsProductPurchasableWithAd(*unit));
    EXPECT_EQ(Shop().GetPlacementNameForAdProduct(*unit),
              Tarnwick::Common::Option<std::string>("shop_coins"));
    // This unit has a row, but the row names no advert.
    EXPECT_FALSE(Shop().IsProductPurchasableWithAd(*Unit("Coins500", "HC", 45)));

    // Switched off in place without a new Build: the shop has to read the flag when it is asked,
    // not keep an earlier answer.
    enabled->SetIsEnabled(false);
    EXPECT_FALSE(Shop().IsProductPurchasableWithAd(*unit));
    world.adConfigs = {};
    world.Build();
    EXPECT_FALSE(Shop().IsProductPurchasableWithAd(*unit)) << "no ad table";
}

// Coins100 has a popup title under its own id. Tool2 gets the name of the item its itemDataName
// points to, and Ghost, with neither, gets empty text.
TEST_F(ShopAggregateTest, TheBuyPopupTitleFallsBackToTheItemsName) {
    auto coins = Unit("Coins100", "HC", 10);
    auto tool = Unit("Tool2", "SC", 40);
    tool->itemDataName = "Tool2";
    EXPECT_EQ(Shop().GetBuyPopupTitleId(*coins), "Popups/Shop/Items/Coins100");
    EXPECT_EQ(Shop().GetBuyPopupTitleId(*tool), "Items/Tool/Tool2/Name");
    EXPECT_EQ(Shop().GetBuyPopupTitleId(*Unit("Ghost", "SC", 1)), "");
}

// The flag chooses the price: Tool2 gives 40 with it and 2 without. The test adds no rows, so the
// figures come from what ShopWorld starts with.
TEST_F(ShopAggregateTest, SellPricesInTheShopPreferTheGemFlashPrice) {
    EXPECT_EQ(Shop().GetSellPrice("Cleaning2", true), 3);
    EXPECT_EQ(Shop().GetSellPrice("Tool2", true), 40);
    EXPECT_EQ(Shop().GetSellPrice("Tool2", false), 2);
}

TEST(ShopPriceTest, WholeAmountsRoundAndStayWithinTheIntegerRange) {
    // Halves go up, so 22.5 gives 23, and 149.99998 gives 150 where cutting off the fraction would
    // give 149. Negative amounts and NaN become 0; infinity and 3e9 stop at 2147483647. Converting
    // NaN or an out-of-range float to an integer is undefined in C++, so these must be caught
    // before the cast.
    const std::vector<std::pair<float, int32_t>> cases{{0.0F, 0},
                                                       {22.5F, 23},
                                                       {22.4F, 22},
                                                       {149.99998F, 150},
                                                       {-5.0F, 0},
                                                       {std::numeric_limits<float>::quiet_NaN(), 0},
                                                       {std::numeric_limits<float>::infinity(), 2147483647},
                                                       {3e9F, 2147483647}};
    for (const auto& [price, whole] : cases) {
        EXPECT_EQ(ShopPrice::ToWholeAmount(price), whole) << price;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
