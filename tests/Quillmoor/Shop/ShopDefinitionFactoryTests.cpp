/*
 * Checks how shop units get their currency, amount, stock and limits, whether they are built from
 * a shop row, an item, a catalogue entry or store data. The tests set up rows and items in a
 * shared ShopWorld, ask its factory for a unit and compare the unit's fields. Tests that change
 * the item list call world.Build() before they use the factory. Random prices are checked by
 * drawing many units and testing the range. The last test needs no world and covers the row's own
 * tag and ad identifier rules.
 */
#include <gtest/gtest.h>

#include <set>

#include "Quillmoor/Shop/ShopDataVariablesExtensions.h"
#include "ShopTestSupport.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Testing::Item;
using Testing::Row;
using Text = Tarnwick::Common::Option<std::string>;

class ShopDefinitionFactoryTest : public ::testing::Test {
protected:
    Testing::ShopWorld world;

    // Looks up world.factory on each call instead of keeping a reference, so a test that calls
    // world.Build() uses the factory the world holds afterwards.
    ShopDefinitionFactory& Factory() { return *world.factory; }
};

TEST_F(ShopDefinitionFactoryTest, UnitDefinitionsArePricedInGemsBeforeCoinsAndStoreUnitsInRealMoney) {
    struct Case {
        const char* what;
        int32_t gemPrice, price;
        bool iap, infinite;
        Text code;
        float amount;
        bool expectInfinite;
    };
    // The first row gives HC 30 although 500 coins are also set. The last has the same prices, but
    // the IAP flag overrides them: code RC, amount 0 until store data arrives, and unlimited
    // although the row says infinite is false.
    const std::vector<Case> cases{
        {"gems win over coins", 30, 500, false, false, Text("HC"), 30, false},
        {"coins alone", 0, 500, false, true, Text("SC"), 500, true},
        {"no price", 0, 0, false, false, Text(), 0, false},
        {"a store unit is unlimited whatever its row says", 30, 500, true, false, Text("RC"), 0, true},
    };
    for (const auto& c : cases) {
        ShopData row = Row("Pack", "Coins");
        row.SetGemPrice(c.gemPrice);
        row.SetPrice(c.price);
        row.SetIsIAP(c.iap);
        row.SetIsInfinite(c.infinite);
        const auto unit = Factory().CreateShopModel(row);
        EXPECT_EQ(unit->CurrencyCode, c.code) << c.what;
        EXPECT_FLOAT_EQ(unit->CurrencyAmount, c.amount) << c.what;
        EXPECT_EQ(unit->IsInfinite, c.expectInfinite) << c.what;
        EXPECT_EQ(unit->productId, Text("")) << c.what;
        EXPECT_EQ(unit->buyTimes, 0) << c.what;
    }
}

TEST_F(ShopDefinitionFactoryTest, ThePacksAmountIsTheLastPositiveOfGemsCoinsAndEnergy) {
    struct Case {
        int32_t gems, coins, energy, expected;
    };
    // Each positive value replaces the one before, in the order gems, coins, energy. With 0/500/20
    // the energy wins and gives 20; with 80/500/0 the coins win and give 500. Nothing is summed,
    // and when all three are zero the row's own count of 7 is used.
    for (const auto& c :
         std::vector<Case>{{0, 500, 20, 20}, {80, 0, 0, 80}, {80, 500, 0, 500}, {0, 0, 0, 7}}) {
        ShopData row = Row("Pack", "Coins");
        row.SetItemCount(7);
        row.SetIncludesGems(c.gems);
        row.SetIncludesCoins(c.coins);
        row.SetIncludesEnergy(c.energy);
        const auto unit = Factory().CreateShopModel(row);
        EXPECT_EQ(unit->itemCount, c.expected) << c.gems << "/" << c.coins << "/" << c.energy;
        EXPECT_EQ(unit->itemsRemaining, 7) << "stock stays the row's count";
    }
}

TEST_F(ShopDefinitionFactoryTest, FlashSaleRowsTakeTheItemsPriceAndGeneratorsAGemDraw) {
    auto chest = Item("Chest1", "Chest", 1);
    chest->SetIsChest(true);
    world.items->items.push_back(chest);
    world.Build();

    std::set<float> drawn;
    ShopData chestRow = Row("Chest1", "Flash Sales");
    chestRow.SetItemId("Chest1");
    // An ordinary row with this price would be sold for 500 SC. The HC draw expected below shows
    // that a flash sale ignores the row's price once its item is found.
    chestRow.SetPrice(500);
    for (int i = 0; i < 300; ++i) {
        const auto unit = Factory().CreateShopModel(chestRow);
        ASSERT_EQ(unit->CurrencyCode, Text("HC"));
        ASSERT_GE(unit->CurrencyAmount, 200.0F);
        ASSERT_LE(unit->CurrencyAmount, 399.0F);
        drawn.insert(unit->CurrencyAmount);
    }
    // If the 200 whole prices from 200 to 399 are equally likely, 300 draws hit about 155
    // different ones. A bound of 50 therefore leaves a wide margin and still fails for a fixed
    // price or a very narrow range.
    EXPECT_GT(drawn.size(), 50u) << "a draw, not one price";

    ShopData plain = Row("Tool2", "Flash Sales");
    plain.SetItemId("Tool2");
    // These 9 gems must not show up in the unit: Tool2 is a known item, so its own coin price of
    // 40 is used instead.
    plain.SetGemPrice(9);
    const auto tool = Factory().CreateShopModel(plain);
    EXPECT_EQ(tool->CurrencyCode, Text("SC")) << "no gem flash price";
    EXPECT_FLOAT_EQ(tool->CurrencyAmount, 40.0F);
    EXPECT_EQ(tool->itemDataName, "Tool2");

    ShopData missing = Row("Ghost", "Flash Sales");
    missing.SetItemId("Ghost1");
    missing.SetGemPrice(9);
    const auto ghost = Factory().CreateShopModel(missing);
    EXPECT_EQ(ghost->CurrencyCode, Text("HC")) << "an unknown item keeps the row's price";
    EXPECT_EQ(ghost->itemDataName, "Ghost1");
}

TEST_F(ShopDefinitionFactoryTest, AnItemUnitHoldsFiveAndPaysGemsOnlyInAGeneratorsChain) {
    auto box = Item("ToolBox1", "ToolBox", 1);
    box->SetIsSpawner(true);
    // Tool3 has a coin price of 90 and a gem price of 6, ToolBox2 has 80 and 5. ToolBox2 is not a
    // spawner itself, but it shares the ToolBox chain with box, which is. That alone moves it to
    // gems at 5, while Tool3 stays at 90 coins.
    world.items->items = {Item("Tool3", "Tool", 3, 90, 6), Item("ToolBox2", "ToolBox", 2, 80, 5), box};
    world.Build();

    const auto plain = Factory().CreateShopModelFromItemData(*world.items->items[0]);
    EXPECT_EQ(plain->CurrencyCode, Text("SC"));
    EXPECT_FLOAT_EQ(plain->CurrencyAmount, 90.0F);
    EXPECT_EQ(plain->itemCount, 5);
    EXPECT_EQ(plain->itemsRemaining, 5);
    EXPECT_FALSE(plain->IsInfinite);
    EXPECT_EQ(plain->shopDataName, "Tool3");

    const auto fragment = Factory().CreateShopModelFromItemData(*world.items->items[1]);
    EXPECT_EQ(fragment->CurrencyCode, Text("HC")) << "its chain holds a generator";
    EXPECT_FLOAT_EQ(fragment->CurrencyAmount, 5.0F);

    bool sawTop = false;
    // The range here includes 400, whereas the flash sale draw above stops at 399. The loop ends
    // at the first 400; if all 201 prices are equally likely, 2000 draws miss it about once in
    // 21,000 runs.
    for (int i = 0; i < 2000 && !sawTop; ++i) {
        const auto generator = Factory().CreateShopModelFromItemData(*box);
        ASSERT_GE(generator->CurrencyAmount, 200.0F);
        ASSERT_LE(generator->CurrencyAmount, 400.0F);
        sawTop = generator->CurrencyAmount == 400.0F;
    }
    EXPECT_TRUE(sawTop) << "400 is one of the 201 prices";
}

TEST_F(ShopDefinitionFactoryTest, CatalogueEntriesTakeTheirPriceTypeAmountAndTheSectionsLimit) {
    struct Case {
        const char* what;
        int32_t priceType;
        Tarnwick::Common::Option<int32_t> amount;
        Tarnwick::Common::Option<int32_t> limit;
        Text code;
        float expected;
    };
    // An absent amount and an amount of 0 are different things: for price type 0 the first leaves
    // Cleaning2's coin price of 45 in place, the second makes the unit cost 0. In the last row the
    // amount 8 replaces the gem price of 3, and the absent limit makes the unit infinite with both
    // counts at 0.
    const std::vector<Case> cases{
        {"free without an amount keeps the coin flash price", 0, {}, 3, Text("SC"), 45},
        {"free with amount 0 costs nothing", 0, 0, 3, Text("SC"), 0},
        {"coins", 1, {}, 3, Text("SC"), 45},
        {"gems take the gem flash price", 2, {}, 3, Text("HC"), 3},
        {"an amount replaces the price", 2, 8, {}, Text("HC"), 8},
    };
    for (const auto& c : cases) {
        ShopCatalogItemConfig entry;
        entry.SetIdentifier("Cleaning2");
        entry.SetPriceType(c.priceType);
        entry.SetPriceAmount(c.amount);
        auto section = Testing::SectionRow("Tools");
        section->SetPurchaseLimit(c.limit);
        // A missing product becomes a null pointer here, so the assertion below can stop the test
        // with the case's name before the unit is dereferenced.
        const auto unit = Factory().CreateProduct(entry, *section).GetOrElse(nullptr);
        ASSERT_TRUE(unit) << c.what;
        EXPECT_EQ(unit->CurrencyCode, c.code) << c.what;
        EXPECT_FLOAT_EQ(unit->CurrencyAmount, c.expected) << c.what;
        EXPECT_EQ(unit->IsInfinite, !c.limit.HasValue()) << c.what;
        EXPECT_EQ(unit->itemCount, c.limit.GetOrElse(0)) << c.what;
        EXPECT_EQ(unit->itemsRemaining, c.limit.GetOrElse(0)) << c.what;
    }
}

TEST_F(ShopDefinitionFactoryTest, CatalogueEntriesOfNoItemOrAnUnknownPriceTypeAreLeftOut) {
    // Created before the factory calls, so that the error for price type 7 is captured and can be
    // counted at the end.
    const Testing::ScopedLogs logs;
    const auto section = Testing::SectionRow("Tools");
    ShopCatalogItemConfig ghost;
    ghost.SetIdentifier("Ghost1");
    EXPECT_FALSE(Factory().CreateProduct(ghost, *section).HasValue());
    ShopCatalogItemConfig odd;
    odd.SetIdentifier("Tool2");
    odd.SetPriceType(7);
    EXPECT_FALSE(Factory().CreateProduct(odd, *section).HasValue());
    EXPECT_EQ(logs.Errors("unknown price type 7"), 1);
}

TEST_F(ShopDefinitionFactoryTest, StoreDataMakesTheUnitARealMoneyUnitAtTheStoresPrice) {
    auto unit = Factory().CreateShopModel(Row("Gems50", "Gems"));
    IAP::StoreProduct product;
    product.definition.id = "gems_50";
    product.metadata.localizedPriceMicros = 990000;
    // Changes the existing unit in place. The store price is in millionths, so 990000 becomes
    // 0.99, and the unit turns unlimited as well as real-money.
    ShopDefinitionFactory::PopulateProductModelWithIAPProduct(product, *unit);
    EXPECT_EQ(unit->productId, Text("gems_50"));
    EXPECT_EQ(unit->CurrencyCode, Text("RC"));
    EXPECT_FLOAT_EQ(unit->CurrencyAmount, 0.99F);
    EXPECT_TRUE(unit->IsInfinite);
}

TEST_F(ShopDefinitionFactoryTest, ANewShopIsDatedByTheGameClockAndRefreshesAtTheNextUtcMidnight) {
    // Half an hour before midnight, so the expected refresh is 30 minutes away. A refresh set 24
    // hours after creation would fall at 23:30 the next day and fail the test.
    world.time->SetUtcNow(Platform::DateTime(2025, 3, 10, 23, 30, 0, 0, Platform::DateTimeKind::Utc));
    const auto definition = Factory().CreateShopDefinition();
    EXPECT_TRUE(definition->Sections().empty());
    EXPECT_EQ(definition->CreationTime(), world.time->CurrentUtc());
    EXPECT_EQ(definition->NextRefreshTime(),
              Platform::DateTime(2025, 3, 11, 0, 0, 0, 0, Platform::DateTimeKind::Utc));
}

TEST(ShopDataTest, TagsMatchExactlyAndABlankAdIdentifierIsNone) {
    ShopData row;
    const std::vector<std::pair<const char*, UITagLabel>> tags{{"mark_best_value", UITagLabel::BestValue},
                                                               {"mark_popular", UITagLabel::Popular},
                                                               {"Mark_Popular", UITagLabel::None},
                                                               {"", UITagLabel::None}};
    for (const auto& [name, tag] : tags) {
        row.SetUITagLabelName(name);
        EXPECT_EQ(ShopDataVariablesExtensions::GetUITagLabel(row), tag) << name;
    }
    row.SetAdIdentifier("   ");
    EXPECT_FALSE(row.AdIdentifier().HasValue());
    // Blank text counts as no identifier, but the surrounding spaces of a real one are kept: the
    // check does not trim what it stores.
    row.SetAdIdentifier(" ad:coins ");
    EXPECT_EQ(row.AdIdentifier(), Text(" ad:coins "));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
