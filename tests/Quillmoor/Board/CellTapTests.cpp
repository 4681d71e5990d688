/*
 * Drives cells through Tapped and checks what a tap selects, costs, pays, opens or spawns. The
 * outcome depends on the kind of item and on whether it was selected already: a ready generator
 * acts at once, while collectables and unopened chests wait for a second tap. Selection is shared
 * board state, so several tests clear or set it before tapping. Results are read from the
 * fixture's resources, the cell's record and a count of the items on the board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Support/BoardFixture.h"
#include "Support/ItemViewProbe.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Gameplay::Data::ItemData;

class CellTapTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1);
        Define("Tool2", "Tool", 2);
        Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.SetItemCount(10);
            d.SetRechargeTime(300);
            d.EnergyCost = 1;
            // A single possible output makes the result of a spawn certain, so tests can count
            // Tool1.
            d.SetSpawnables({"Tool1"});
        });
    }
};

TEST_F(CellTapTest, AReadyGeneratorSelectsAndSpawnsAtOneTapForOneEnergy) {
    auto& generator = Place(10, "ToolBox1");
    resources->energy = 5;

    generator.Tapped();

    EXPECT_EQ(Manager().selected, &generator);
    EXPECT_EQ(resources->energy, 4);
    ASSERT_FALSE(resources->energyCalls.empty());
    // The first entry is the charge, stored as a signed change with its reason; a refund would
    // come later in the list.
    EXPECT_EQ(resources->energyCalls.front(), std::make_pair(-1, std::string("boardaction")));
    int tools = 0;
    for (auto* cell : Manager().GetItems()) {
        // An empty cell may have no item data, so the pointer is tested before its id is read.
        tools += cell->ItemData() && cell->ItemData()->GetId() == "Tool1" ? 1 : 0;
    }
    EXPECT_EQ(tools, 1);
    // One of the ten charges is used.
    EXPECT_EQ(RecordAt(10).itemsRemaining, 9);
}

TEST_F(CellTapTest, ACollectableIsCollectedAtTheSecondTap) {
    Define("Energy2", "Energy", 2, [](ItemData& d) {
        d.Collectable = true;
        d.SetItemCount(5);
    });
    auto& energy = Place(20, "Energy2");
    Manager().SelectItem(nullptr);
    // Placing the item may already have written the board, so the test checks for growth and not
    // for an exact number.
    const int writesBefore = saveController->boardWrites;

    energy.Tapped();
    EXPECT_EQ(Manager().selected, &energy);
    EXPECT_TRUE(resources->paid.empty());

    energy.Tapped();
    ASSERT_EQ(resources->paid.size(), 1U);
    EXPECT_EQ(resources->paid[0].identifier, "energy");
    EXPECT_EQ(resources->paid[0].amount, 5);
    EXPECT_EQ(resources->paid[0].reason, "collect");
    // Collecting removes the item, and the selection goes with it, so no empty cell stays
    // selected.
    EXPECT_TRUE(energy.IsEmpty());
    EXPECT_GT(saveController->boardWrites, writesBefore);
    EXPECT_EQ(Manager().selected, nullptr);
}

TEST_F(CellTapTest, AnUnopenedChestStartsOpeningAtTheSecondTap) {
    Define("Chest1", "Chest", 1, [](ItemData& d) {
        d.SetIsChest(true);
        d.OpeningTime = 60;
        d.SetItemCount(3);
        d.SetSpawnables({"Tool1"});
    });
    auto& chest = Place(30, "Chest1");
    EXPECT_EQ(Platform::Testing::ItemViewProbe{*chest.Presenter}.ActionText(), "General/Open");

    chest.Tapped();
    // Zero ticks stand for a chest that has not been started; the first tap just selects it.
    EXPECT_EQ(RecordAt(30).opened.Ticks(), 0);
    chest.Tapped();
    // The test clock is not advanced between the taps, so the stored start can be compared
    // exactly.
    EXPECT_EQ(RecordAt(30).opened, Now());
}

// Energy first, then coins; what was taken comes back when nothing is spawned.
TEST_F(CellTapTest, CostsAreGivenBackWhenTheTapSpawnsNothing) {
    Define("Coinbox1", "Coinbox", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.SetItemCount(5);
        d.EnergyCost = 1;
        d.SoftCurrencyCost = 5;
        d.SetSpawnables({"Tool1"});
    });
    // The last four fields are what must hold after one tap. The number of energy calls tells a
    // refund from a charge that was not made, which the balance alone cannot show.
    struct Case {
        const char* name;
        int32_t coins;
        bool unlimited;
        bool fullBoard;
        int32_t energyAfter;
        int32_t coinsAfter;
        int32_t energyCalls;
        int32_t toolsAfter;
    };
    // With 3 coins against a price of 5, energy goes 10, 9, 10 in two calls. Under unlimited
    // energy the balance stays put and there is one call, so no refund is recorded. On a full
    // board both prices come back: 10 and 50. The paid row ends at 10 - 1 = 9 and 50 - 5 = 45.
    const std::vector<Case> cases = {
        {"too few coins", 3, false, false, 10, 3, 2, 0},
        {"too few coins, unlimited energy", 3, true, false, 10, 3, 1, 0},
        {"no empty cell", 50, false, true, 10, 50, 2, 0},
        {"paid", 50, false, false, 9, 45, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one board, so items and selection from the previous row are removed
        // first; a leftover Tool1 would spoil the count.
        Manager().ClearBoard();
        Manager().SelectItem(nullptr);
        auto& generator = Place(0, "Coinbox1");
        if (c.fullBoard) {
            Fill(0);
        }
        resources->energy = 10;
        resources->coins = c.coins;
        resources->unlimitedEnergy = c.unlimited;
        // Cleared directly before the tap, so the size below counts the calls of this tap.
        resources->energyCalls.clear();

        generator.Tapped();

        EXPECT_EQ(resources->energy, c.energyAfter);
        EXPECT_EQ(resources->coins, c.coinsAfter);
        EXPECT_EQ(static_cast<int32_t>(resources->energyCalls.size()), c.energyCalls);
        int tools = 0;
        for (auto* cell : Manager().GetItems()) {
            tools += cell->ItemData() && cell->ItemData()->GetId() == "Tool1" ? 1 : 0;
        }
        EXPECT_EQ(tools, c.toolsAfter);
    }
}

TEST_F(CellTapTest, NotEnoughEnergyStopsTheTapBeforeTheCoins) {
    auto& generator = Place(0, "ToolBox1");
    // One below the price of a single spawn. The tap must neither use a charge nor push the
    // balance under zero.
    resources->energy = 0;
    generator.Tapped();
    EXPECT_EQ(RecordAt(0).itemsRemaining, 10);
    EXPECT_EQ(resources->energy, 0);
}

TEST_F(CellTapTest, SpawnItemIsFalseOnAFullBoard) {
    auto& generator = Place(0, "ToolBox1");
    Fill(0);
    EXPECT_FALSE(generator.SpawnItem());
    // A spawn that finds no room must not use up a charge.
    EXPECT_EQ(RecordAt(0).itemsRemaining, 10);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

TEST_F(CellTapTest, AnAutoSpawnerIgnoresTapsAndSpawnsOnlyIntoANeighbourOnTheSecondTick) {
    Define("Well1", "Well", 1, [](ItemData& d) {
        d.SetIsSpawner(true);
        d.AutoSpawner = true;
        d.SetItemCount(5);
        d.SetSpawnables({"Tool1"});
    });
    auto& well = Place(10, "Well1");
    // Selected in advance, so that the tap cannot be explained away as a mere selection.
    Manager().SelectItem(&well);
    well.Tapped();
    EXPECT_EQ(RecordAt(10).itemsRemaining, 5);

    well.UpdateData(false);  // not the second tick
    EXPECT_EQ(RecordAt(10).itemsRemaining, 5);
    // The argument marks the refresh as a second tick, the moment at which an automatic generator
    // may spawn.
    well.UpdateData(true);
    EXPECT_EQ(RecordAt(10).itemsRemaining, 4);

    // Only cells two away are free: no neighbour, no spawn.
    Fill(0, {12, 28});
    // With 9 rows a column, cell 10 is column 1, row 1. Cell 12 is column 1, row 3 and cell 28 is
    // column 3, row 1, so both lie two steps off. The count therefore stays at the 4 left by the
    // spawn above.
    well.UpdateData(true);
    EXPECT_EQ(RecordAt(10).itemsRemaining, 4);
}

TEST_F(CellTapTest, AnOpenedEmptyChestGoesAtTheTapThatSelectsIt) {
    Define("Chest1", "Chest", 1, [](ItemData& d) {
        d.SetIsChest(true);
        d.SetItemCount(1);
    });
    Place(30, "Chest1");
    // Emptied through the record after placing, with no opening time defined, so there is nothing
    // left to open or take out. A single tap then clears the cell.
    RecordAt(30).itemsRemaining = 0;
    Manager().SelectItem(nullptr);
    Cell(30).Tapped();
    EXPECT_TRUE(Cell(30).IsEmpty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
