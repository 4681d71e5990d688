/*
 * Checks which shop sections are active at a given time and which units each one offers. Most
 * tests fill the world's rows, sections and catalogues, call Build, and then question the sections
 * controller while changing the clock or the player's level. The last two build the category
 * filter and single sections directly, without that controller. Changes to the tables are followed
 * by a new Build, whereas time and level are changed on the built world.
 */
#include <gtest/gtest.h>

#include "Quillmoor/Shop/ShopSectionCategoryFilter.h"
#include "ShopTestSupport.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Testing::Row;
using Testing::SectionRow;

// Times on one fixed day, 10 March 2025 in UTC, so that cases differ only by the clock.
DateTime At(int hour, int minute, int second = 0) {
    return DateTime(2025, 3, 10, hour, minute, second, 0, DateTimeKind::Utc);
}

// Section configs take their start and end as whole Unix seconds, hence one second is the smallest
// step the cases use.
int64_t Unix(DateTime time) {
    return time.ToUnixTimeSeconds();
}

// Builds a catalogue for the players of one level range. Every entry gets the same price type and
// no amount, since these tests look only at which units come out.
std::shared_ptr<ShopCatalogConfig> Catalog(const std::string& id, const std::string& group, int32_t min,
                                           int32_t max, std::vector<std::string> items) {
    auto catalog = std::make_shared<ShopCatalogConfig>();
    catalog->SetIdentifier(id);
    catalog->SetCatalogGroupIdentifier(group);
    catalog->SetMinLevel(min);
    catalog->SetMaxLevel(max);
    std::vector<ShopCatalogItemConfig> entries;
    for (auto& item : items) {
        ShopCatalogItemConfig entry;
        entry.SetIdentifier(std::move(item));
        entry.SetPriceType(1);
        entries.push_back(std::move(entry));
    }
    catalog->SetItems(std::move(entries));
    return catalog;
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<ShopDataVariables>>& units) {
    std::vector<std::string> names;
    for (const auto& unit : units) {
        names.push_back(unit->shopDataName);
    }
    return names;
}

// Sections looks the controller up on each call, so after a second Build it gives the one the
// world holds then.
class ShopSectionsTest : public ::testing::Test {
protected:
    Testing::ShopWorld world;
    ShopSectionsController& Sections() { return *world.sectionsController; }
};

TEST_F(ShopSectionsTest, ATimeLimitedSectionIsOnAfterItsStartUntilItsEndInclusive) {
    auto sale = SectionRow("Sale");
    sale->SetTimeLimited(true);
    sale->SetStartTime(Unix(At(10, 0)));
    sale->SetEndTime(Unix(At(12, 0)));
    auto endOnly = SectionRow("EndOnly");
    endOnly->SetTimeLimited(true);
    endOnly->SetEndTime(Unix(At(12, 0)));
    world.sections = {sale, endOnly, SectionRow("Coins")};
    world.Build();
    // The start is exclusive and the end inclusive: at 10:00:00 the sale is still off, one second
    // later it is on, at 12:00:00 it is still on, and one second later it is off.
    const std::vector<std::pair<DateTime, bool>> cases{
        {At(10, 0), false}, {At(10, 0, 1), true}, {At(12, 0), true}, {At(12, 0, 1), false}};
    for (const auto& [now, active] : cases) {
        world.time->SetUtcNow(now);
        EXPECT_EQ(Sections().GetActiveShopSectionConfig("Sale").HasValue(), active) << now.ToIsoString();
        EXPECT_FALSE(Sections().GetActiveShopSectionConfig("EndOnly").HasValue()) << "never without a start";
        // "Coins" has no time limit and always counts, so the total is 2 while the sale runs and 1
        // otherwise.
        EXPECT_EQ(Sections().GetActiveShopSectionConfigs().size(), active ? 2u : 1u);
    }
    // At 9:00 the sale has not begun, yet 12:00 is already reported as the next expiration: the
    // search looks for ends still ahead, not only for those of active sections.
    world.time->SetUtcNow(At(9, 0));
    EXPECT_EQ(Sections().GetEarliestSectionStartTimeInFuture().GetOrElse(DateTime()), At(10, 0));
    EXPECT_EQ(Sections().GetEarliestSectionExpirationTimeInFuture().GetOrElse(DateTime()), At(12, 0));
    // By 12:30 both ends have passed, so there is nothing left to report.
    world.time->SetUtcNow(At(12, 30));
    EXPECT_FALSE(Sections().GetEarliestSectionExpirationTimeInFuture().HasValue());
}

TEST_F(ShopSectionsTest, ASectionUsesTheCatalogueOfItsGroupForThePlayersLevelElseItsRows) {
    auto tools = SectionRow("Tools");
    tools->SetCatalogGroupIdentifier("Tools");
    tools->SetPurchaseLimit(3);
    world.sections = {tools};
    // "Other" covers every level tested and stands first, but belongs to another group, so it must
    // never be picked. "Ghost" is listed in A, yet no unit may come out for it.
    world.catalogs = {Catalog("Other", "Garden", 1, 99, {"Plant1"}),
                      Catalog("A", "Tools", 1, 10, {"Tool1", "Ghost"}),
                      Catalog("B", "Tools", 11, 20, {"Tool2"})};
    world.rows = {Row("Spanner", "Tools"), Row("Coins100", "Coins")};
    world.Build();
    struct Case {
        int32_t level;
        const char* catalog;
        std::vector<std::string> units;
    };
    // Levels 10 and 11 sit on both sides of the border between A and B, which shows that the
    // bounds are inclusive. Level 21 is past both ranges, so the section falls back to its own
    // row, "Spanner", and leaves out the row of "Coins".
    const std::vector<Case> cases{{10, "A", {"Tool1"}}, {11, "B", {"Tool2"}}, {21, nullptr, {"Spanner"}}};
    for (const auto& c : cases) {
        world.level->level = c.level;
        const auto catalog = Sections().GetCatalogForSection("Tools");
        // No catalogue becomes an empty string on both sides, so found and not found go through
        // one comparison.
        EXPECT_EQ(catalog.Match([](const auto& found) { return found->Identifier(); },
                                [] { return std::string(); }),
                  c.catalog ? c.catalog : "")
            << c.level;
        const auto units = Sections().CreateProductsForSection("Tools");
        EXPECT_EQ(Names(units), c.units) << c.level;
        if (c.catalog) {
            EXPECT_EQ(units.at(0)->itemsRemaining, 3) << "stock from the section's limit";
        }
    }
}

TEST_F(ShopSectionsTest, EachCallMakesNewUnits) {
    world.rows = {Row("Coins100", "Coins")};
    world.sections = {SectionRow("Coins")};
    world.Build();
    const auto first = Sections().CreateProductsForSection("Coins");
    const auto second = Sections().CreateProductsForSection("Coins");
    ASSERT_EQ(first.size(), 1u);
    // Compares pointers, not contents: a change made to a unit of one list must not show up in the
    // next.
    EXPECT_NE(first[0], second[0]);
}

// First the only catalogue belongs to "Tools", so the section without a group keeps its row. Then
// a catalogue with an empty group is added; it matches and replaces the row, giving "Tool2" in
// place of "Coins100".
TEST_F(ShopSectionsTest, ASectionWithoutAGroupTakesOnlyACatalogueOfTheEmptyGroup) {
    world.sections = {SectionRow("Coins")};
    world.rows = {Row("Coins100", "Coins")};
    world.catalogs = {Catalog("Tools", "Tools", 1, 99, {"Tool1"})};
    world.Build();
    EXPECT_EQ(Names(Sections().CreateProductsForSection("Coins")), std::vector<std::string>{"Coins100"});
    world.catalogs.push_back(Catalog("Loose", "", 1, 99, {"Tool2"}));
    world.Build();
    EXPECT_EQ(Names(Sections().CreateProductsForSection("Coins")), std::vector<std::string>{"Tool2"});
}

TEST_F(ShopSectionsTest, AnInactiveOrUnknownSectionGetsItsRowsAndNoCatalogue) {
    // Without the tables there is no active section and no catalogue to find, but the rows still
    // supply units by category.
    world.withTables = false;
    world.rows = {Row("Coins100", "Coins")};
    world.Build();
    EXPECT_TRUE(Sections().GetActiveShopSectionConfigs().empty());
    EXPECT_FALSE(Sections().GetCatalogForSection("Coins").HasValue());
    EXPECT_TRUE(Sections().GetCatalogItemsForSection("Coins").empty());
    EXPECT_EQ(Names(Sections().CreateProductsForSection("Coins")), std::vector<std::string>{"Coins100"});
}

TEST_F(ShopSectionsTest, TheShopShowsASectionOnlyWhenItsFirstConfigSaysSo) {
    auto shown = SectionRow("Gems");
    shown->SetIsVisibleInShop(true);
    auto hidden = SectionRow("Gems");
    hidden->SetIsVisibleInShop(false);
    const ShopSectionCategoryFilter filter(
        std::vector<std::shared_ptr<const IShopSectionConfig>>{shown, hidden});
    // Made from the hidden config on purpose. The filter goes by the id and takes the first config
    // listed for it, so the section is shown even though its own config says no.
    const ShopSection gems(hidden, world.time->CurrentUtc());
    const ShopSection other(SectionRow("Other"), world.time->CurrentUtc());
    EXPECT_TRUE(filter.ShouldSectionBeDisplayed(gems)) << "the first config of the id decides";
    EXPECT_FALSE(filter.ShouldSectionBeDisplayed(other));
    // With an empty table the id is not found, and such a section is not displayed.
    EXPECT_FALSE(ShopSectionCategoryFilter(ShopSectionTable()).ShouldSectionBeDisplayed(gems));
}

TEST_F(ShopSectionsTest, ALiveSectionExpiresWithItsEndTimeAndADailyOneRefreshesAtUtcMidnight) {
    auto daily = SectionRow("Tools");
    daily->SetRefreshType(ShopSectionRefreshType::Daily);
    daily->SetEndTime(Unix(At(18, 0)));
    // The second argument is the current time. It lies after the 18:00 end, and the section still
    // reports that end as its expiration.
    const ShopSection section(daily, At(23, 30));
    EXPECT_TRUE(section.IsLimitedTime()) << "an end time makes it limited even when not time-limited";
    EXPECT_EQ(section.ExpirationTime().GetOrElse(DateTime()), At(18, 0));
    // From 23:30 the next UTC midnight is 30 minutes away, on 11 March. The refresh is worked out
    // from the current time and does not stop at the section's end.
    EXPECT_EQ(section.RefreshTime().GetOrElse(DateTime()),
              DateTime(2025, 3, 11, 0, 0, 0, 0, DateTimeKind::Utc));
    // A section that is not set to daily has no refresh time at all.
    EXPECT_FALSE(ShopSection(SectionRow("Coins"), At(9, 0)).RefreshTime().HasValue());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
