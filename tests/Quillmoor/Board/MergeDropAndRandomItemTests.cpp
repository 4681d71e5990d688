/*
 * Covers two kinds of chance on the board: the bonus item a merge may drop, and the random choice
 * of items and spawnables. The drop table is first tested alone with a supplied roll, then through
 * the board with MergeDropTest, whose UseTable must come before Merge. The random item tests fix
 * the chosen index through nextIndex, so results do not depend on luck.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Random.h"
#include "Platform/Json/JsonSerializer.h"

#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/Board/GameBoardSettings.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Board/MergeDropTableConfig.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/SpawnerAttribute.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Gameplay::Data::ItemData;
using Gameplay::Data::SpawnableData;

// Minimums of 0 shut out no level used here. The bubble and duplicate flags keep their defaults;
// tests that need them set them on the result.
DropTableElement Element(float chance, const std::string& item, int32_t minItemLevel = 0,
                         int32_t minPlayerLevel = 0) {
    DropTableElement element;
    element.DropChance = chance;
    element.Item = item;
    element.MinItemLevel = minItemLevel;
    element.MinPlayerLevel = minPlayerLevel;
    return element;
}

TEST(GameBoardSettingsTest, ChancesAreCumulativeThresholdsInChanceOrder) {
    double x = 0;
    // Table order differs from chance order on purpose.
    GameBoardSettings settings(
        MergeDropTableConfig{{Element(0.2F, "c"), Element(0.05F, "a"), Element(0.15F, "b")}},
        [&x] { return x; });
    // Each chance is itself an upper limit and is not added to the others. Sorted, the limits are
    // a 0.05, b 0.15 and c 0.2, so 0.04 gives a, 0.1 gives b and 0.19 gives c. From 0.2 on nothing
    // drops, shown here as an empty name.
    const std::vector<std::pair<double, std::string>> rolls = {{0.0, "a"},  {0.04, "a"}, {0.1, "b"},
                                                               {0.19, "c"}, {0.2, ""},   {0.99, ""}};
    for (const auto& [roll, expected] : rolls) {
        x = roll;
        const auto element = settings.GetRandomDropTableElement(10, 10);
        EXPECT_EQ(element.Map([](const DropTableElement& e) { return e.Item; }).GetOrElse(""), expected)
            << roll;
    }
}

TEST(GameBoardSettingsTest, LevelsBelowTheMinimumsNeverDrop) {
    // The argument orders differ: Element takes item level 5 and then player level 3, while the
    // query takes the player level first. So (10, 4) fails on the item level, (2, 10) on the
    // player level, and (3, 5) meets both minimums exactly.
    GameBoardSettings settings(MergeDropTableConfig{{Element(1.0F, "a", 5, 3)}}, [] { return 0.0; });
    EXPECT_FALSE(settings.GetRandomDropTableElement(10, 4).HasValue());
    EXPECT_FALSE(settings.GetRandomDropTableElement(2, 10).HasValue());
    EXPECT_TRUE(settings.GetRandomDropTableElement(3, 5).HasValue());
}

TEST(GameBoardSettingsTest, AnEqualChanceAfterAnEarlierOneNeverDrops) {
    double x = 0;
    GameBoardSettings settings(MergeDropTableConfig{{Element(0.1F, "a"), Element(0.1F, "b")}},
                               [&x] { return x; });
    // The loop variable is the roll itself. The entry a takes the rolls below 0.1, which leaves b
    // no range of its own, so no step from 0 up to 1 may give it.
    for (x = 0; x < 1; x += 0.01) {
        EXPECT_NE(settings.GetRandomDropTableElement(1, 1)
                      .Map([](const DropTableElement& e) { return e.Item; })
                      .GetOrElse(""),
                  "b");
    }
}

// The shipped settings roll on the game's shared generator: the same seed drops the same bonuses.
TEST(GameBoardSettingsTest, TheSharedSeedRepeatsTheRolls) {
    const MergeDropTableConfig table{{Element(0.5F, "a")}};
    const auto rolls = [&table](uint64_t seed) {
        // Seeding inside the lambda restarts the shared generator for each run. The settings get
        // no roll function of their own and therefore draw from it.
        Platform::Random::SeedShared(seed);
        GameBoardSettings settings(table);
        std::string drops;
        for (int i = 0; i < 40; ++i) {
            drops += settings.GetRandomDropTableElement(1, 1).HasValue() ? 'x' : '.';
        }
        return drops;
    };
    const std::string first = rolls(7);
    EXPECT_EQ(rolls(7), first);
    // The seeds are fixed, so this comparison comes out the same on each run; it shows that the
    // seed really reaches the rolls.
    EXPECT_NE(rolls(8), first);
}

TEST(GameBoardSettingsTest, BubbleDropsCountOnlyWhenEligible) {
    // The answer must rest on eligibility alone: the chance is just 0.1 and no roll is fixed, so a
    // draw would make this test unsteady. Item level 3 is below the minimum of 4, and 4 is enough.
    auto bubble = Element(0.1F, "a", 4);
    bubble.InBubble = true;
    GameBoardSettings settings(MergeDropTableConfig{{bubble}});
    EXPECT_FALSE(settings.CanDropBubbleItem(1, 3));
    EXPECT_TRUE(settings.CanDropBubbleItem(1, 4));
}

TEST(MergeDropTableConfigTest, ReadsItsDropsAsTheGlobalDataRowHoldsThem) {
    const auto read = Platform::Json::FromJson<MergeDropTableConfig>(
        R"({"Drops":[{"DropChance":0.05,"MinItemLevel":3,"Item":"Energy1"}]})");
    // Stops the test on a failed read, before Value is used.
    ASSERT_TRUE(read) << read.Error().ToString();
    const auto& table = read.Value();
    ASSERT_EQ(table.Drops.size(), 1U);
    EXPECT_FLOAT_EQ(table.Drops[0].DropChance, 0.05F);
    EXPECT_EQ(table.Drops[0].MinItemLevel, 3);
    EXPECT_EQ(table.Drops[0].Item, "Energy1");
    // Members missing from the row keep their defaults, and a row without Drops reads as an empty
    // table.
    EXPECT_FALSE(table.Drops[0].InBubble);
    EXPECT_TRUE(Platform::Json::FromJson<MergeDropTableConfig>("{}").Value().Drops.empty());
}

// Level 10 lies above the minimum player level of 0 used by the board tests, so the player level
// never decides there.
class FixedLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    int32_t level = 10;
};

class MergeDropTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool3", "Tool", 3);
        Define("Tool4", "Tool", 4);
        Define("Energy1", "Energy", 1, [](ItemData& d) { d.Collectable = true; });
        // Not yet handed to the board: the Rebind in UseTable does that, together with the drop
        // table.
        services.playerLevelAggregate = std::make_shared<FixedLevel>();
    }

    void UseTable(std::vector<DropTableElement> drops) {
        // The roll is read from the fixture at each draw. Its default of 0.0 lies below every
        // positive chance, so an eligible entry drops unless a test changes it.
        services.gameBoardSettings = std::make_shared<GameBoardSettings>(
            MergeDropTableConfig{std::move(drops)}, [this] { return roll; });
        Rebind();
    }

    // Tool3 + Tool3 merged into Tool4 on cell 10.
    void Merge(const std::string& source = "Tool3", const std::string& target = "Tool3") {
        // Only the step after a merge is run: the result is placed directly, and source and target
        // are looked up without being on the board. Both ids must be defined, as the lookups are
        // dereferenced unchecked.
        auto& merged = Place(10, "Tool4");
        Manager().TrySpawnRandomItem(merged, DataAt(10), *Manager().SearchDataByString(source),
                                     *Manager().SearchDataByString(target));
    }

    double roll = 0.0;
};

TEST_F(MergeDropTest, AnEligibleRollDropsItsItemNextToTheMerge) {
    UseTable({Element(0.1F, "Energy1", 3)});
    Merge();
    // The merge result and the drop make two. Cell 10 is column 1, row 1, so its neighbours are
    // cells 1, 9, 11 and 19.
    EXPECT_EQ(Manager().GetBoardItems().size(), 2U);
    // Cell 10's four neighbours are equally near; the first in board order takes it.
    EXPECT_EQ(IdAt(1), "Energy1");
    EXPECT_EQ(taskManager->checks, 1);
    EXPECT_EQ(saveController->boardWrites, 1);  // saved, the board-changed step skipped
}

TEST_F(MergeDropTest, NothingDropsBelowTheItemLevelOrForDifferentIds) {
    // With chance 1.0 and roll 0.0 the roll cannot be what stops the drop; the minimum item level
    // of 5 is.
    UseTable({Element(1.0F, "Energy1", 5)});
    Merge();
    EXPECT_EQ(Manager().GetBoardItems().size(), 1U);

    // The level limit is gone now, so the differing ids are the only thing left to prevent a drop.
    UseTable({Element(1.0F, "Energy1")});
    Define("WildCard1", "WildCard", 1);
    Merge("WildCard1", "Tool3");
    EXPECT_EQ(Manager().GetBoardItems().size(), 1U);
}

TEST_F(MergeDropTest, ADuplicateDropIsAFreshCopyOfTheResult) {
    // The item name stays empty because a duplicate drop takes the merge result instead.
    auto duplicate = Element(1.0F, "");
    duplicate.DuplicateItem = true;
    UseTable({duplicate});
    Merge();
    ASSERT_EQ(IdAt(1), "Tool4");
    // The copy needs a record of its own; with a shared one, a change to either cell would show in
    // the other.
    EXPECT_NE(DataAt(1).itemDataVariables, DataAt(10).itemDataVariables);
}

TEST_F(MergeDropTest, ADropOfAnUnknownItemOrOnAFullBoardIsNotPlaced) {
    // No item is defined under this id, so the roll succeeds but there is nothing to place.
    UseTable({Element(1.0F, "Nothing9")});
    Merge();
    EXPECT_EQ(Manager().GetBoardItems().size(), 1U);

    UseTable({Element(1.0F, "Energy1")});
    // Fills board 0 except cell 10, which Merge then takes. That makes 62 + 1 = 63 items and
    // leaves no cell for the drop.
    Fill(0, {10});
    Merge();
    EXPECT_EQ(Manager().GetBoardItems().size(), 63U);
}

class RandomItemTest : public Platform::Testing::BoardFixture {};

TEST_F(RandomItemTest, SpawnablesWithRatesKeepThemAndDropTheRest) {
    Define("Box1", "Box", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetSpawnables({"a", "b", "c"});
        // Rates belong to spawnables by position: a gets 1 and b gets 3. There is no third rate,
        // so c is dropped from the weighted list.
        d.SetRates({1, 3});
    });
    Define("Box2", "Box", 2, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetSpawnables({"a", "b"});
        auto spawner = std::make_shared<Gameplay::Data::SpawnerAttribute>();  // read even when disabled
        spawner->Spawns.emplace_back("CUR_Wood", 2, SpawnableData::ResourceTypeEnum::Res, 5.0F);
        d.SpawnerAttribute = spawner;
    });

    const auto [weighted, unweighted] = Manager().GetRandomSpawnables("Box1");
    ASSERT_EQ(weighted.size(), 2U);
    EXPECT_EQ(weighted[0].Identifier(), "a");
    EXPECT_FLOAT_EQ(weighted[0].Rate(), 1.0F);
    EXPECT_EQ(weighted[1].Identifier(), "b");
    EXPECT_FLOAT_EQ(weighted[1].Rate(), 3.0F);
    // The flag is true only when the spawner has no rates, so false here says the rates above are
    // real weights.
    EXPECT_FALSE(unweighted);

    const auto [plain, noRates] = Manager().GetRandomSpawnables("Box2");
    // The attribute's spawn comes first, followed by the two plain spawnables, which get rate 0
    // and count as items. The flag then tells the caller that the zeros mean missing rates.
    ASSERT_EQ(plain.size(), 3U);
    EXPECT_EQ(plain[0].Identifier(), "CUR_Wood");
    EXPECT_EQ(plain[1].Identifier(), "a");
    EXPECT_FLOAT_EQ(plain[1].Rate(), 0.0F);
    EXPECT_EQ(plain[1].ResourceType(), SpawnableData::ResourceTypeEnum::Item);
    EXPECT_TRUE(noRates);
}

TEST_F(RandomItemTest, AFlashSaleAskNeverGivesAnItemOffTheSale) {
    Define("Tool1", "Tool", 1);
    Define("Tool2", "Tool", 2, [](ItemData& d) { d.IsAvailableOnFlashSale = true; });
    Define("Tool3", "Tool", 3);
    // Three definitions, three indexes: if Tool1 or Tool3 were still among the candidates, one of
    // these rounds could pick it.
    for (int32_t index = 0; index < 3; ++index) {
        nextIndex = index;
        const auto data =
            Manager().GetRandomItemData(1, 5, true, false, false, false, std::nullopt, false, true);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->GetId(), "Tool2");
    }
}

TEST_F(RandomItemTest, FiltersLeaveOutGeneratorsChestsAvoidedAndUndiscoveredItems) {
    Define("Tool1", "Tool", 1);
    Define("Box1", "Box", 1, [](ItemData& d) { d.SetIsSpawner(true); });
    Define("Chest1", "Chest", 1, [](ItemData& d) { d.SetIsChest(true); });
    const auto& tool = *Manager().SearchDataByString("Tool1");
    const auto& box = *Manager().SearchDataByString("Box1");
    const auto& chest = *Manager().SearchDataByString("Chest1");
    const std::optional<std::vector<std::string>> avoid = std::vector<std::string>{"Tool1"};
    // This call passes and serves as the base. Each later one differs from it, or from the check
    // just before, in a single argument, so a wrong answer points to one filter.
    EXPECT_TRUE(Manager().DoesPassRandomItemFilters(1, 1, true, false, false, false, std::nullopt, false,
                                                    std::nullopt, tool));
    // Tool1 is level 1, below the range 2 to 5. The range 1 to 1 above shows that both ends are
    // included.
    EXPECT_FALSE(Manager().DoesPassRandomItemFilters(2, 5, true, false, false, false, std::nullopt, false,
                                                     std::nullopt, tool));
    EXPECT_FALSE(Manager().DoesPassRandomItemFilters(1, 1, true, false, false, false, std::nullopt, false,
                                                     std::nullopt, box));
    // The fifth argument lets in the same generator that was refused a moment ago.
    EXPECT_TRUE(Manager().DoesPassRandomItemFilters(1, 1, true, false, true, false, std::nullopt, false,
                                                    std::nullopt, box));
    EXPECT_FALSE(Manager().DoesPassRandomItemFilters(1, 1, true, false, false, false, std::nullopt, false,
                                                     std::nullopt, chest));
    EXPECT_FALSE(Manager().DoesPassRandomItemFilters(1, 1, true, false, false, false, avoid, false,
                                                     std::nullopt, tool));
    EXPECT_FALSE(Manager().DoesPassRandomItemFilters(1, 1, true, true, false, false, std::nullopt, false,
                                                     std::nullopt, tool));
    // No discovery save: nothing counts as discovered.
    EXPECT_FALSE(Manager().DoesPassRandomItemFilters(1, 1, false, false, false, false, std::nullopt, false,
                                                     std::nullopt, tool));
}

TEST_F(RandomItemTest, NothingEligibleEvenRelaxedGivesNone) {
    Define("Tool1", "Tool", 1);
    // Tool1 is neither discovered nor on the flash sale, and the search gives up neither condition
    // just to find something. Callers have to expect null.
    EXPECT_EQ(Manager().GetRandomItemData(1, 5, false, false, false, false, std::nullopt, false, true),
              nullptr);
}

TEST_F(RandomItemTest, WithUndiscoveredAllowedAnyItemOfTheCatalogueCanCome) {
    Define("Tool1", "Tool", 1);
    nextIndex = 0;
    const auto data =
        Manager().GetRandomItemData(4, 5, true, false, false, false, std::nullopt, false, std::nullopt);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetId(), "Tool1");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
