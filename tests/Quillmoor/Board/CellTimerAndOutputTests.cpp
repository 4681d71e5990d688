/*
 * Covers what happens to a cell as time passes and how a generator chooses its output. The
 * fixture's clock is moved by hand and UpdateData(true) lets the cell catch up, so refills,
 * recharges and decay can be checked to the second. Spawns are called directly through SpawnItem,
 * and the output is traced from forced spawns, weights, list position or boost to the items
 * counted on the board. Random values come from nextRandom, and the boosted output comes from a
 * small items controller that looks up the next level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Data/DecayAttribute.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/PromptTutorial/IForcedSpawn.h"
#include "Quillmoor/Items/IItemMergeOutputStrategyOverride.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Gameplay::Data::ItemData;

// Counts by item id and ignores flags such as webbed. Cells without item data are skipped.
int CountOf(const ItemManager& manager, const std::string& id) {
    int count = 0;
    for (const auto* cell : manager.GetItems()) {
        count += cell->ItemData() && cell->ItemData()->GetId() == id ? 1 : 0;
    }
    return count;
}

class Forced final : public Gameplay::PromptTutorial::IForcedSpawn {
public:
    explicit Forced(std::string id) : id_(std::move(id)) {}
    [[nodiscard]] const std::string& ItemID() const override { return id_; }

private:
    // Holds its own copy, because ItemID hands out a reference that stays valid as long as this
    // object lives.
    std::string id_;
};

// Merge outputs by the next level of the same chain.
class NextLevelOutputs final : public Items::IItemsController {
public:
    explicit NextLevelOutputs(const ItemManager& manager) : manager_(manager) {}
    // Builds the id of the output from type and level: Tool1 becomes "Tool" + "2" = Tool2. An
    // unknown input gives an empty option, and so does the top of a chain, where Tool3 would need
    // an undefined Tool4. It asks the manager at each call, so items defined later by a test are
    // found too. Ids must follow the pattern of type plus level.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const ItemData>> GetMergeOutputOrDefault(
        std::string_view itemID) const override {
        const auto data = manager_.SearchDataByString(itemID);
        if (!data) {
            return {};
        }
        const auto next = manager_.SearchDataByString(data->Type() + std::to_string(data->Level() + 1));
        if (!next) {
            return {};
        }
        return std::shared_ptr<const ItemData>(next);
    }
    void RegisterMergeOutputStrategy(
        std::shared_ptr<Items::IItemMergeOutputStrategyOverride> /*strategy*/) override {}
    void UnregisterMergeOutputStrategy(
        const std::shared_ptr<Items::IItemMergeOutputStrategyOverride>& /*strategy*/) override {}
    Platform::Async::Task<> ShowItemInfoPopup(std::shared_ptr<const Gameplay::Data::IItemData> /*itemData*/,
                                              Platform::Async::CancellationToken /*ct*/) override {
        // Already completed, so a caller that awaits it goes on without waiting for a popup.
        return Platform::Async::Task<>::CompletedTask();
    }

private:
    // A reference, so the manager has to outlive this controller.
    const ItemManager& manager_;
};

class CellTimerTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1);
        Define("Tool2", "Tool", 2);
        Define("Tool3", "Tool", 3);
        Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.SetItemCount(5);
            d.SetRechargeTime(300);
            // Two clocks exist side by side: 30 seconds for a single charge and 300 for a full
            // recharge.
            d.RechargeSingleTime = 30;
            d.SetSpawnables({"Tool1"});
        });
        // Needs the manager made by the base SetUp, so it cannot be created earlier. Rebind
        // follows the change of service.
        services.itemsController = std::make_shared<NextLevelOutputs>(Manager());
        Rebind();
    }
};

TEST_F(CellTimerTest, SingleChargesRefillByWholePeriodsAndDropTheRest) {
    auto& generator = Place(10, "ToolBox1");
    // Taken before the first spawn, as the single-charge clock must start at that moment.
    const auto t = Now();
    ASSERT_TRUE(generator.SpawnItem());  // a full generator starts the single-charge clock
    EXPECT_EQ(RecordAt(10).refillSingleTime, t);
    ASSERT_TRUE(generator.SpawnItem());
    ASSERT_TRUE(generator.SpawnItem());
    EXPECT_EQ(RecordAt(10).itemsRemaining, 2);

    // 65 seconds hold two whole periods of 30, so 2 charges become 4. The clock restarts at the
    // time of the refresh, t + 65, and not at t + 60: the 5 seconds left over are lost.
    AdvanceSeconds(65);
    generator.UpdateData(true);

    EXPECT_EQ(RecordAt(10).itemsRemaining, 4);
    EXPECT_EQ(RecordAt(10).refillSingleTime, t.AddSeconds(65));
}

TEST_F(CellTimerTest, SingleChargesAreCappedAtTheCapacity) {
    auto& generator = Place(10, "ToolBox1");
    ASSERT_TRUE(generator.SpawnItem());
    // An hour is worth 3600 / 30 = 120 single charges, while one is needed; the count stops at the
    // capacity of 5.
    AdvanceSeconds(3600);
    generator.UpdateData(true);
    EXPECT_EQ(RecordAt(10).itemsRemaining, 5);
}

TEST_F(CellTimerTest, ABoostedGeneratorGainsNoSingleCharges) {
    auto& generator = Place(10, "ToolBox1");
    RecordAt(10).spawnerBoosted = true;
    ASSERT_TRUE(generator.SpawnItem());
    // Two periods pass, which would bring an ordinary generator from 4 back to 5. The boost holds
    // it at 4.
    AdvanceSeconds(65);
    generator.UpdateData(true);
    EXPECT_EQ(RecordAt(10).itemsRemaining, 4);
}

TEST_F(CellTimerTest, AnEmptiedGeneratorIsFullAgainAfterItsRechargeTime) {
    // One charge and no single-charge time, so the full recharge is the one way back.
    Define("Lamp1", "Lamp", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetItemCount(1);
        d.SetRechargeTime(300);
        d.SetSpawnables({"Tool1"});
    });
    auto& generator = Place(10, "Lamp1");
    ASSERT_TRUE(generator.SpawnItem());
    EXPECT_TRUE(DataAt(10).Empty());

    // One second short of the recharge time; still empty.
    AdvanceSeconds(299);
    generator.UpdateData(true);
    EXPECT_EQ(RecordAt(10).itemsRemaining, 0);

    // The limit is inclusive: at exactly 300 seconds the generator is full, and its refill time
    // returns to zero so that no recharge is left running.
    AdvanceSeconds(1);
    generator.UpdateData(true);
    EXPECT_EQ(RecordAt(10).itemsRemaining, 1);
    EXPECT_EQ(RecordAt(10).refillTime.Ticks(), 0);
}

TEST_F(CellTimerTest, ConsumeOutputsSpawnTwoAtOnceThenTheLastIntoTheGeneratorsCell) {
    Define("Crate1", "Crate", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.ItemsCountConsume = 3;
        d.SetSpawnablesConsume({"Tool3"});
    });
    // Placing refreshes the cell: the first refresh.
    Place(10, "Crate1");
    // Two of the three outputs appear in one refresh. The generator keeps its cell while one
    // output is still owed.
    EXPECT_EQ(CountOf(Manager(), "Tool3"), 2);
    EXPECT_EQ(IdAt(10), "Crate1");

    Cell(10).UpdateData(true);
    // The last output takes the generator's own cell, so the total rises to 3 and Crate1 is gone.
    EXPECT_EQ(CountOf(Manager(), "Tool3"), 3);
    EXPECT_EQ(IdAt(10), "Tool3");
}

TEST_F(CellTimerTest, AGeneratorWithoutOutputsSpawnsNothing) {
    Define("Hollow1", "Hollow", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetItemCount(3);
    });
    Define("HollowCrate1", "HollowCrate", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.ItemsCountConsume = 2;
    });
    auto& charges = Place(10, "Hollow1");
    auto& consume = Place(20, "HollowCrate1");
    // Leaves the second generator with just its consume count, so the refresh below tests that
    // path alone.
    RecordAt(20).itemsRemaining = 0;

    EXPECT_FALSE(charges.SpawnItem());
    consume.UpdateData(true);

    // With nothing to give, neither counter moves. Were a charge used up here, the generator would
    // run down without a single output.
    EXPECT_EQ(RecordAt(10).itemsRemaining, 3);
    EXPECT_EQ(RecordAt(20).itemsRemainingConsume, 2);
    EXPECT_EQ(Manager().GetBoardItems().size(), 2U);
}

TEST_F(CellTimerTest, ADecayingItemBecomesItsResultAtTheFirstRefreshPastItsTime) {
    Define("Milk1", "Milk", 1, [](ItemData& d) {
        auto decay = std::make_shared<Gameplay::Data::DecayAttribute>();
        decay->SetIsEnabled(true);
        decay->DecayTimeInSeconds = 60;
        decay->ResultItemId = "Tool2";
        d.DecayAttribute = decay;
    });
    const auto placedAt = Now();
    auto* cell = Manager().AddItem(5, *Manager().SearchDataByString("Milk1"));
    ASSERT_NE(cell, nullptr);
    // Kept for the comparison at the end: the result must get a record of its own, not the milk's
    // record with a new name.
    const auto milkRecord = DataAt(5).itemDataVariables;
    // The time is stored as a moment, fixed when the item is placed, not as seconds counting down.
    EXPECT_EQ(milkRecord->decayTime, placedAt.AddSeconds(60));

    // The limit is exclusive, unlike the recharge: at exactly 60 seconds the milk stays, and at 61
    // it turns.
    AdvanceSeconds(60);
    cell->UpdateData(true);
    EXPECT_EQ(IdAt(5), "Milk1");

    AdvanceSeconds(1);
    cell->UpdateData(true);
    EXPECT_EQ(IdAt(5), "Tool2");
    EXPECT_NE(DataAt(5).itemDataVariables, milkRecord);
    // The record's name must follow the item, so that the record and the cell agree on what is
    // there.
    EXPECT_EQ(*RecordAt(5).itemDataName, "Tool2");
}

TEST_F(CellTimerTest, ADecayWithoutAResultKeepsTheItemAndSaysSoOnce) {
    Define("Milk1", "Milk", 1, [](ItemData& d) {
        auto decay = std::make_shared<Gameplay::Data::DecayAttribute>();
        decay->SetIsEnabled(true);
        decay->DecayTimeInSeconds = 10;
        // No item has this id, so the decay comes due with nothing to turn into.
        decay->ResultItemId = "Nothing9";
        d.DecayAttribute = decay;
    });
    auto* cell = Manager().AddItem(5, *Manager().SearchDataByString("Milk1"));
    AdvanceSeconds(11);
    // Drops earlier messages, so the counts below belong to the two refreshes.
    Logs().Clear();
    cell->UpdateData(true);
    AdvanceSeconds(1);
    cell->UpdateData(true);
    EXPECT_EQ(IdAt(5), "Milk1");
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "No item 'Nothing9'"), 1);
    // The first count matches the message and this one takes in exceptions of whatever text. Both
    // being 1 shows that the second refresh, also past the decay time, stayed quiet.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception), 1);
}

// Output choice: weights pick by r, lists without weights pick from the back.
TEST_F(CellTimerTest, OutputsArePickedByWeightOrByPosition) {
    // The running sums of {1, 3} are 1 and 4, and the first sum that is not below r wins. The
    // bound is inclusive: 1.0 still gives index 0, and 1.01 gives index 1.
    EXPECT_EQ(Item::WeightedPick({1, 3}, 1.0F), 0);
    EXPECT_EQ(Item::WeightedPick({1, 3}, 1.01F), 1);
    EXPECT_EQ(Item::WeightedPick({1, 3}, 4.0F), 1);
    EXPECT_EQ(Item::WeightedPick({1, 3}, 9.0F), 1);  // past the sum: the last
    // The position counts from 1 and is turned into an index, so 3 of 3 gives 2. A position past
    // the end is held at the last entry, and an empty list gives -1, which a caller must not use
    // as an index.
    EXPECT_EQ(Item::PositionPick(3, 3), 2);
    EXPECT_EQ(Item::PositionPick(1, 3), 0);
    EXPECT_EQ(Item::PositionPick(7, 3), 2);
    EXPECT_EQ(Item::PositionPick(1, 0), -1);
}

TEST_F(CellTimerTest, AWeightedGeneratorSpawnsWhatRPicks) {
    Define("Box1", "Box", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetItemCount(5);
        d.SetSpawnables({"Tool1", "Tool3"});
        d.SetRates({1, 3});
    });
    auto& generator = Place(10, "Box1");
    // The same values as in the direct picks above, now sent through a real spawn: 1.0 falls to
    // Tool1 with weight 1, and 1.01 to Tool3.
    nextRandom = 1.0F;
    ASSERT_TRUE(generator.SpawnItem());
    nextRandom = 1.01F;
    ASSERT_TRUE(generator.SpawnItem());
    EXPECT_EQ(CountOf(Manager(), "Tool1"), 1);
    EXPECT_EQ(CountOf(Manager(), "Tool3"), 1);
}

TEST_F(CellTimerTest, AnUnweightedGeneratorGivesItsListFromTheBack) {
    Define("Box1", "Box", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetItemCount(3);
        d.SetSpawnables({"Tool1", "Tool2", "Tool3"});
    });
    auto& generator = Place(10, "Box1");
    // Three charges and three outputs without rates: position 3 is index 2, so the first spawn
    // gives Tool3.
    ASSERT_TRUE(generator.SpawnItem());
    EXPECT_EQ(CountOf(Manager(), "Tool3"), 1);
}

TEST_F(CellTimerTest, ABoostedGeneratorSpawnsTheNextLevelAndLosesItsBoostWithTheLastCharge) {
    Define("Lamp1", "Lamp", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetItemCount(1);
        d.SetRechargeTime(60);
        d.SetSpawnables({"Tool1"});
    });
    auto& generator = Place(10, "Lamp1");
    RecordAt(10).spawnerBoosted = true;
    ASSERT_TRUE(generator.SpawnItem());
    // The table says Tool1; the boost sends it through the items controller, which returns Tool2
    // in its place.
    EXPECT_EQ(CountOf(Manager(), "Tool2"), 1);
    EXPECT_EQ(CountOf(Manager(), "Tool1"), 0);
    // The single charge is now spent, and the boost ends with it.
    EXPECT_FALSE(RecordAt(10).spawnerBoosted);
}

TEST_F(CellTimerTest, AWebbingGeneratorSpawnsWebbedItems) {
    Define("Spider1", "Spider", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetItemCount(2);
        d.SpawnWebbed = true;
        d.SetSpawnables({"Tool1"});
    });
    auto& generator = Place(10, "Spider1");
    ASSERT_TRUE(generator.SpawnItem());
    auto* spawned = Manager().GetAvailableItem(*Manager().SearchDataByString("Tool1"));
    EXPECT_EQ(spawned, nullptr);  // webbed items are not usable
    int webbed = 0;
    for (const auto& data : Manager().GetBoardItems()) {
        // Reads the flag from the record of each board item, because the search for usable items
        // above passes over webbed ones.
        webbed += data->GetId() == "Tool1" && data->itemDataVariables->webbed ? 1 : 0;
    }
    EXPECT_EQ(webbed, 1);
}

TEST_F(CellTimerTest, ForcedSpawnsOverrideTheTableAndTheOneAddedLastWins) {
    auto& generator = Place(10, "ToolBox1");
    const Forced two("Tool2");
    const Forced three("Tool3");
    generator.AddForcedSpawn(two);
    // Both are registered now, Tool2 and then Tool3. The later one hides the earlier without
    // removing it.
    generator.AddForcedSpawn(three);
    ASSERT_TRUE(generator.SpawnItem());
    ASSERT_TRUE(generator.SpawnItem());  // it holds while registered, not for one spawn only
    EXPECT_EQ(CountOf(Manager(), "Tool3"), 2);

    generator.RemoveForcedSpawn(three);
    generator.RemoveForcedSpawn(three);  // a second removal changes nothing
    // With Tool3 withdrawn, the earlier entry takes effect again. The test makes four spawns in
    // all, within the five charges, so an empty generator cannot disturb the result.
    ASSERT_TRUE(generator.SpawnItem());
    EXPECT_EQ(CountOf(Manager(), "Tool2"), 1);

    generator.RemoveForcedSpawn(two);
    ASSERT_TRUE(generator.SpawnItem());
    EXPECT_EQ(CountOf(Manager(), "Tool1"), 1);  // back to the generator's own table
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
