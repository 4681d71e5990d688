/*
 * Pins down how ItemSettingsAggregate indexes a table of items and answers lookups by id, by
 * chain, by next level and by generator output. Each test builds a small table in memory with
 * Row() and Generator(), hands it to the constructor and asks questions of the finished object.
 * The order of the rows matters in several tests, since it decides both the order of a chain and
 * which of two clashing rows wins. Failed lookups are checked through the captured log as well as
 * through the empty answers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/SaveTestSupport.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemSettingsNotFoundException.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using Gameplay::Data::ItemData;
using Catalogue = std::vector<std::shared_ptr<ItemData>>;

std::shared_ptr<ItemData> Row(const std::string& id, const std::string& type, int level) {
    auto data = std::make_shared<ItemData>();
    data->Identifier = id;
    data->SetType(type);
    data->SetLevel(level);
    return data;
}

// Every generator made here has the type "Box" and level 1, so two of them in one table would
// share a chain.
std::shared_ptr<ItemData> Generator(const std::string& id, std::vector<std::string> outputs) {
    auto data = Row(id, "Box", 1);
    data->SetIsSpawner(true);
    data->SetSpawnables(std::move(outputs));
    return data;
}

// Keeps the order of the chain, so comparing the result checks the sequence as well as the
// contents.
std::vector<int> Levels(const std::vector<IItemSettingsAggregate::ItemDataPtr>& chain) {
    std::vector<int> levels;
    for (const auto& item : chain) {
        levels.push_back(item->Level());
    }
    return levels;
}

// A stored id answers to its own spelling and to its lower-case form, while the requested text is
// taken as it is. So "Rock1" and "rock1" are found, but "ROCK1" matches neither form.
TEST(ItemSettingsAggregateTest, IdsAreFoundAsWrittenOrInLowerCase) {
    const auto first = Row("Dup", "Dup", 1);
    const auto later = Row("Dup", "Dup", 2);
    const ItemSettingsAggregate settings({Row("Rock1", "Rock", 1), first, later,
                                          Row("ignored", "TeleportToRight", -1), Row("Tool2", "Tool", 2)});

    EXPECT_TRUE(settings.DoesItemExist("Rock1"));
    EXPECT_TRUE(settings.DoesItemExist("rock1"));
    EXPECT_FALSE(settings.DoesItemExist("ROCK1"));
    // With two rows of the same id the later one wins the lookup, yet the chain below still lists
    // both.
    EXPECT_EQ(settings.GetItemSettings("Dup").GetOrElse(nullptr), later);
    EXPECT_EQ(Levels(settings.GetItemChain("Dup")), (std::vector<int>{1, 2}));
    // The row of level -1 is known by its type, and its own Identifier finds nothing.
    EXPECT_TRUE(settings.DoesItemExist("TeleportToRight"));
    EXPECT_FALSE(settings.DoesItemExist("ignored"));
    // Type and level together lead to the item too, here with the type in lower case.
    EXPECT_EQ(settings.GetItemSettings("tool", 2).GetOrElse(nullptr)->GetId(), "Tool2");
}

TEST(ItemSettingsAggregateTest, AnEmptyIdWarnsAndFindsNothing) {
    GameSave::Tests::SaveLogCapture log;
    const ItemSettingsAggregate settings({Row("Rock1", "Rock", 1)});
    EXPECT_FALSE(settings.GetItemSettings("").HasValue());
    // Exactly one warning is expected, and its text is compared whole, so any change of wording
    // has to be made here too.
    ASSERT_EQ(log.Messages().size(), 1U);
    EXPECT_EQ(GameSave::Tests::WithoutCallerLine(log.Messages()[0]),
              "Requested item with with empty identifier!");
}

// The next level is the chain member whose level is one higher, wherever it stands in the table:
// A1 finds A2 although A2 comes before it. The chain itself is not sorted and comes back as 2, 1,
// 3.
TEST(ItemSettingsAggregateTest, NextLevelIsFoundByValueInTableOrder) {
    const ItemSettingsAggregate unordered({Row("A2", "A", 2), Row("A1", "A", 1), Row("A3", "A", 3)});
    EXPECT_EQ(unordered.GetNextLevelItemSettingsOrDefault("A1").GetOrElse(nullptr)->GetId(), "A2");
    EXPECT_EQ(Levels(unordered.GetItemChain("A")), (std::vector<int>{2, 1, 3}));
    EXPECT_FALSE(unordered.HasNextLevel("A3"));

    const ItemSettingsAggregate gap({Row("B1", "B", 1), Row("B2", "B", 2), Row("B4", "B", 4)});
    // B2 looks for level 3; the chain goes on with 4, and a gap is not skipped.
    EXPECT_FALSE(gap.HasNextLevel("B2"));

    // The sanitizer build stops on a signed overflow, so this also shows the lookup never computes one.
    const ItemSettingsAggregate top({Row("C1", "C", std::numeric_limits<int32_t>::min()),
                                     Row("CMax", "C", std::numeric_limits<int32_t>::max())});
    // C1 has the smallest level on purpose. If the largest value plus one wrapped round, it would
    // land on exactly that level and C1 would wrongly count as the next one.
    EXPECT_FALSE(top.HasNextLevel("CMax"));
}

// A chain is reachable by its type as written and in lower case. "Tool" followed by "tool"
// therefore meet in one chain, 1 and 2. "Tool" and "TOOL" stay apart, and the lower-case name
// "tool" goes to the later of them, which gives level 2.
TEST(ItemSettingsAggregateTest, ChainsJoinOnlyWhenWrittenInLowerCase) {
    const ItemSettingsAggregate shared({Row("T1", "Tool", 1), Row("t2", "tool", 2)});
    EXPECT_EQ(Levels(shared.GetItemChain("Tool")), (std::vector<int>{1, 2}));
    EXPECT_TRUE(shared.HasMultipleItemsInChain("tool"));

    const ItemSettingsAggregate split({Row("T1", "Tool", 1), Row("T2", "TOOL", 2)});
    EXPECT_EQ(Levels(split.GetItemChain("Tool")), std::vector<int>{1});
    EXPECT_EQ(Levels(split.GetItemChain("TOOL")), std::vector<int>{2});
    EXPECT_EQ(Levels(split.GetItemChain("tool")), std::vector<int>{2});
}

TEST(ItemSettingsAggregateTest, SpawnersListEveryOutputMentionIgnoringBlankAndUnknownIds) {
    const auto tool = Row("Tool1", "Tool", 1);
    const auto twice = Generator("Box1", {"Tool1", "Tool1", " ", "", "Nope"});
    const ItemSettingsAggregate settings({tool, twice, Row("Lonely1", "Lonely", 1)});

    const auto spawners = settings.GetSpawners(*tool);
    // Box1 names Tool1 twice and is listed twice, once for each mention. The blank, the empty and
    // the unknown output add nothing and do not stop the table from being built.
    ASSERT_EQ(spawners.size(), 2U);
    EXPECT_EQ(spawners[0], twice);
    EXPECT_TRUE(settings.GetSpawners(*settings.GetItemSettings("Lonely1").GetOrElse(nullptr)).empty());
}

TEST(ItemSettingsAggregateTest, UnknownIdsAndChainsAnswerNothingWithAWarning) {
    GameSave::Tests::SaveLogCapture log;
    const ItemSettingsAggregate settings({Row("Tool1", "Tool", 1)});

    EXPECT_FALSE(settings.GetNextLevelItemSettingsOrDefault("Gone").HasValue());
    EXPECT_FALSE(settings.HasNextLevel("Gone"));
    EXPECT_TRUE(settings.GetItemChain("Nope").empty());
    EXPECT_FALSE(settings.HasMultipleItemsInChain("Nope"));
    EXPECT_FALSE(settings.HasItemMultipleItemsInChain("Gone"));
    EXPECT_EQ(settings.GetItemChainId("Gone"), "");
    ASSERT_FALSE(log.Messages().empty());
    EXPECT_EQ(GameSave::Tests::WithoutCallerLine(log.Messages()[0]), "Unknown item id 'Gone'.");
    // The index depends on the calls above: the two lookups of "Gone" log one warning each, so the
    // chain request is the third message. Adding or moving a call before it shifts the number.
    EXPECT_EQ(GameSave::Tests::WithoutCallerLine(log.Messages()[2]), "Unknown item chain 'Nope'.");

    // Unlike the lookups above, this one throws for an unknown id. Getting past the call counts as
    // a failure, and the message must name the id that was asked for.
    try {
        (void)settings.GetItemSettingsByAssetName("Gone");
        ADD_FAILURE() << "expected the lookup to fail";
    } catch (const ItemSettingsNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("Gone"), std::string::npos);
    }
}

TEST(ItemSettingsAggregateTest, ASavedRecordIsLookedUpByItsName) {
    const ItemSettingsAggregate settings({Row("Tool1", "Tool", 1)});
    Board::ItemDataVariables record;
    // The record spells the name in lower case, so the lookup by record follows the same spelling
    // rule as the lookup by id.
    record.itemDataName = "tool1";
    EXPECT_TRUE(settings.GetItemSettings(record).HasValue());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
