/*
 * Checks how shop records pass between JSON and their C++ types, and which bundles the live
 * configurations offer. Saved and the round-trip test use the save converter's settings, while
 * Rows sends a JSON array through the configuration deserializer, which drops a bad row and keeps
 * the rest. The last test feeds parsed remote configurations to the content provider through a
 * double. Expected JSON is compared as whole text, so member order and number format count too.
 */
#include <gtest/gtest.h>

#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigDeserializer.h"
#include "Quillmoor/Shop/ShopCatalogConfig.h"
#include "Quillmoor/Shop/ShopContentProviderController.h"
#include "Quillmoor/Shop/ShopData.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopSectionConfig.h"
#include "Quillmoor/UserWise/IUserWiseController.h"
#include "ShopTestSupport.h"
#include "Support/UserWiseControllerDouble.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::Json::JsonValue;

// Writes with the same settings that the round-trip test reads with, so the two directions can be
// compared as text.
std::string Saved(const ShopDataVariables& unit) {
    return Platform::Json::ToJson(unit, GameSave::SaveConverter::Settings());
}

// Parses `json` as a table and returns the rows that could be read. The deserializer gets only a
// pointer to `rows`, so that local has to live until the call returns. `table` is the name that
// shows up in the error for a bad row.
template <class T>
std::vector<T> Rows(const std::string& table, const std::string& json) {
    OnlinePlay::ConfigDeserializer deserializer;
    const JsonValue rows = JsonValue::parse(json);
    return deserializer.DeserializeAssetListSkippingBadRows<T>(
        Tarnwick::Common::Option<const JsonValue*>(&rows), table);
}

TEST(ShopRecordsTest, ANewUnitWritesItsNamesEvenEmptyAndLeavesDefaultsOut) {
    EXPECT_EQ(Saved(ShopDataVariables()), R"({"shopDataName":"","itemDataName":""})");
    ShopDataVariables unit;
    unit.shopDataName = "Gems50";
    // An empty string that has been set is not the same as no product id: it is written as
    // "productId":"", while the first unit, which never set one, leaves the member out.
    unit.productId = std::string();
    unit.buyTimes = 2;
    unit.IsInfinite = true;
    unit.CurrencyCode = std::string("RC");
    // Has to be written as 0.99. The nearest float is slightly larger, so printing it with the
    // digits of a double would give 0.9900000095367432 and break the comparison.
    unit.CurrencyAmount = 0.99F;
    EXPECT_EQ(Saved(unit), R"({"shopDataName":"Gems50","itemDataName":"","productId":"","buyTimes":2,)"
                           R"("IsInfinite":true,"CurrencyCode":"RC","CurrencyAmount":0.99})");
}

// "seenIn" and "note" stand for members the type does not know. They must survive reading and
// saving, or a save would lose data. They come last in the text because the comparison expects
// them after the declared members.
TEST(ShopRecordsTest, MembersTheUnitDoesNotDeclareComeBackAsTheyWere) {
    const std::string json = R"({"shopDataName":"Tool2","itemDataName":"Tool2","itemsRemaining":4,)"
                             R"("seenIn":["Flash Sales"],"note":{"a":1}})";
    ShopDataVariables unit;
    ASSERT_TRUE(Platform::Json::PopulateFromJson(json, unit, GameSave::SaveConverter::Settings()));
    EXPECT_EQ(unit.itemsRemaining, 4);
    EXPECT_EQ(Saved(unit), json);
}

TEST(ShopRecordsTest, UnitDefinitionRowsReadEveryMemberByName) {
    const auto rows = Rows<ShopData>("ShopData", R"([{"Identifier": "Energy100", "Category": "Energy",
        "Price": 5, "PriceIncrease": 1, "CashPrice": 1.5, "GemPrice": 20, "GemMaxPrice": 100, "GemIncrease": 2,
        "GemPotency": 2, "IsIAP": false, "ItemId": "", "IncludesCoins": 1, "IncludesGems": 2, "IncludesEnergy": 100,
        "ItemCount": 1, "IsInfinite": true, "BundleSettingsId": "b", "ReferencePrice": 0.5,
        "UITagLabelName": "mark_popular", "AdIdentifier": "ad:energy"}])");
    ASSERT_EQ(rows.size(), 1u);
    const ShopData& row = rows[0];
    EXPECT_EQ(row.Identifier(), "Energy100");
    EXPECT_EQ(row.Category(), "Energy");
    // The sums check several members at once: 5 + 1 = 6 here, then 20 + 100 + 2 = 122 for the gem
    // members and 1 + 2 + 100 + 1 = 104 for the contents.
    EXPECT_EQ(row.Price() + row.PriceIncrease(), 6);
    EXPECT_FLOAT_EQ(row.CashPrice(), 1.5F);
    EXPECT_EQ(row.GemPrice() + row.GemMaxPrice() + row.GemIncrease(), 122);
    EXPECT_FLOAT_EQ(row.GemPotency(), 2.0F);
    EXPECT_EQ(row.IncludesCoins() + row.IncludesGems() + row.IncludesEnergy() + row.ItemCount(), 104);
    EXPECT_TRUE(row.IsInfinite());
    EXPECT_EQ(row.BundleSettingsId(), "b");
    EXPECT_FLOAT_EQ(row.ReferencePrice(), 0.5F);
    EXPECT_EQ(row.UITagLabelName(), "mark_popular");
    EXPECT_EQ(row.AdIdentifier(), Tarnwick::Common::Option<std::string>("ad:energy"));
}

TEST(ShopRecordsTest, ARowThatDoesNotReadIsLeftOutNamingItsTableAndIndex) {
    // Created before the rows are read, so that it catches the error logged on the way.
    const Testing::ScopedLogs logs;
    const auto rows = Rows<ShopSectionConfig>("ShopSectionConfig", R"([
        {"Identifier": "Gems", "SortOrder": 5, "StartTime": 1741600800, "PurchaseLimit": 3, "HeaderTextID": "h"},
        {"Identifier": "Broken", "SortOrder": "first"},
        {"Identifier": "Coins"}])");
    // The middle row fails because its SortOrder is text. "Coins" moves up to index 1 of the
    // result, while the error names index 1 of the table, which is the place of "Broken".
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Identifier(), "Gems");
    EXPECT_EQ(rows[1].Identifier(), "Coins");
    // 1741600800 seconds after the Unix epoch is 10 March 2025, 10:00 UTC.
    EXPECT_EQ(rows[0].StartTime().GetOrElse(Platform::DateTime()),
              Platform::DateTime(2025, 3, 10, 10, 0, 0, 0, Platform::DateTimeKind::Utc));
    EXPECT_EQ(rows[0].PurchaseLimit(), Tarnwick::Common::Option<int32_t>(3));
    // Members missing from the row stay empty instead of turning into 0 or "", and the refresh
    // type falls back to Static.
    EXPECT_FALSE(rows[1].PurchaseLimit().HasValue());
    EXPECT_FALSE(rows[1].HeaderTextID().HasValue());
    EXPECT_EQ(rows[1].RefreshType(), ShopSectionRefreshType::Static);
    EXPECT_EQ(logs.Errors("Row 1 of the configuration table ShopSectionConfig"), 1);
}

TEST(ShopRecordsTest, ACatalogueKeepsAnEntryOfAnUnknownPriceTypeForTheShopToLeaveOut) {
    const auto rows = Rows<ShopCatalogConfig>("ShopCatalogConfig", R"([{"Identifier": "ToolsEarly",
        "CatalogGroupIdentifier": "Tools", "MinLevel": 1, "MaxLevel": 10,
        "Items": [{"Identifier": "Tool2", "PriceType": 9}, {"Identifier": "Plant1", "PriceType": 0, "PriceAmount": 0}]}])");
    ASSERT_EQ(rows.size(), 1u);
    const auto items = rows[0].Items();
    ASSERT_EQ(items.size(), 2u);
    // The number 9 is kept in the enum as it was read, so one odd entry does not cost the
    // catalogue its other items.
    EXPECT_EQ(static_cast<int32_t>(items[0]->PriceType()), 9);
    // A price amount of 0 counts as a value and differs from an amount that was not given.
    EXPECT_EQ(items[1]->PriceAmount(), Tarnwick::Common::Option<int32_t>(0));
}

// Hands back whatever configurations the test has put into `configs`.
class RemoteConfigs final : public Tarnwick::Quillmoor::Testing::UserWiseControllerDouble {
public:
    std::vector<UserWise::UserWiseRemoteConfiguration> configs;
    [[nodiscard]] std::vector<UserWise::UserWiseRemoteConfiguration> GetRemoteConfigs() const override {
        return configs;
    }
};

TEST(ShopContentProviderTest, EachOfferedBundleIsListedOnceInTheOrderItIsFirstNamed) {
    auto live = std::make_shared<RemoteConfigs>();
    for (const char* text :
         {R"({"bundleConfig": {"bundleId": "spring"}})", R"({"contentConfig": null})",
          R"({"bundleConfig": {"bundleId": "summer"}})", R"({"bundleConfig": {"bundleId": "spring"}})"}) {
        auto parsed = UserWise::UserWiseRemoteConfiguration::FromJson(JsonValue::parse(text));
        // Parsing has to succeed for each text, so that an entry absent from the final list was
        // left out by the provider and not lost here.
        ASSERT_TRUE(parsed) << text;
        live->configs.push_back(*parsed);
    }
    // A bundle configuration without an id parses but adds no name to the list.
    const auto nameless =
        UserWise::UserWiseRemoteConfiguration::FromJson(JsonValue::parse(R"({"bundleConfig": {}})"));
    ASSERT_TRUE(nameless);
    live->configs.push_back(*nameless);
    const ShopContentProviderController provider(live);
    // Five configurations give two names: "spring" keeps its first place and its repeat is
    // dropped, while the null and the nameless ones add nothing.
    EXPECT_EQ(provider.GetBundleIdentifiers(), (std::vector<std::string>{"spring", "summer"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
