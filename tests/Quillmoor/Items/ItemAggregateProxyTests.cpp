/*
 * Checks the item queries that answer from two sources: counts and areas read from the saved board
 * and backpack, and live answers forwarded to a board that registers itself.
 * ItemAggregateProxyTest writes slots into an in-memory save and asks the proxy about them. The
 * chest and spawner aggregates share a ViewDataProxy and are asked before and after a FakeBoard is
 * registered with it. Without a board, the forwarded calls fall back to empty answers instead of
 * failing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ItemsTestSupport.h"
#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/SaveTestSupport.h"
#include "Quillmoor/Items/ChestAggregate.h"
#include "Quillmoor/Items/ItemAggregateProxy.h"
#include "Quillmoor/Items/SpawnerAggregate.h"
#include "Quillmoor/Items/ViewDataProxy.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

using Board::ItemDataVariables;

// An empty name makes an empty slot, which still takes up its position in the list.
std::shared_ptr<ItemDataVariables> Slot(const std::string& name) {
    auto slot = std::make_shared<ItemDataVariables>();
    slot->itemDataName = name;
    return slot;
}

class Area final : public Board::IAreaDataConfig {
public:
    Area(int32_t x, int32_t y, int32_t w, int32_t h) : x_(x), y_(y), w_(w), h_(h) {}
    [[nodiscard]] int32_t StartX() const override { return x_; }
    [[nodiscard]] int32_t StartY() const override { return y_; }
    [[nodiscard]] int32_t Width() const override { return w_; }
    [[nodiscard]] int32_t Height() const override { return h_; }
    [[nodiscard]] int32_t AreaLevel() const override { return 0; }
    [[nodiscard]] int32_t UnlockLevel() const override { return 0; }

private:
    int32_t x_, y_, w_, h_;
};

// A board whose timers are set by the test.
class FakeBoard final : public IItemDataProvider {
public:
    [[nodiscard]] bool AnyChestOpening() const override { return chestOpening; }
    [[nodiscard]] std::optional<Platform::DateTime> GetLowestChestOpeningTime() const override {
        return time;
    }
    [[nodiscard]] bool AnySpawnerRecharging(std::string_view) const override { return recharging; }
    [[nodiscard]] std::optional<Platform::DateTime> GetFirstSpawnerRechargeTime(
        std::string_view) const override {
        return time;
    }
    [[nodiscard]] std::vector<ItemDataVariables> GetBoardState() const override { return {}; }
    [[nodiscard]] std::vector<std::shared_ptr<const Gameplay::Data::ItemData>> BoardItemInstances()
        const override {
        return {};
    }

    bool chestOpening = false;
    bool recharging = false;
    // Set from the start, even while both flags are false, so an aggregate that returned the time
    // without asking for the flag would be caught.
    std::optional<Platform::DateTime> time = Platform::DateTime(2026, 1, 2);
};

class ItemAggregateProxyTest : public ::testing::Test {
protected:
    // Replaces the board in the save that the proxy was already built over, so the proxy has to
    // read the save at each call and not at construction.
    void SaveBoard(GameSave::BoardSave::Slots slots) {
        auto board = std::make_shared<GameSave::BoardSave>();
        board->SetBoardItems(std::move(slots));
        saves->save->SetBoardSave(Tarnwick::Common::Option<std::shared_ptr<GameSave::BoardSave>>(board));
    }

    std::shared_ptr<Tests::MemorySaveController> saves = std::make_shared<Tests::MemorySaveController>();
    // Declared after the save controller because its initializer takes it.
    ItemAggregateProxy proxy{saves};
};

TEST_F(ItemAggregateProxyTest, CountsSavedSlotsIgnoringCaseAndThroughTheFilter) {
    SaveBoard({Slot("Rock1"), Slot(""), Slot("rock1"), Slot("Rock2")});
    EXPECT_EQ(proxy.GetBoardItemCount("ROCK1", nullptr), 2);
    EXPECT_EQ(proxy.GetBoardItemCount("ROCK1", [](const ItemDataVariables&) { return false; }), 0);
    // The name match ignores case, but the filter receives the slot as saved. Both "Rock1" and
    // "rock1" match the name, and the filter then keeps the first alone.
    EXPECT_EQ(proxy.GetBoardItemCount(
                  "ROCK1", [](const ItemDataVariables& slot) { return *slot.itemDataName == "Rock1"; }),
              1);

    auto backpack = std::make_shared<Backpack::BackpackSave>();
    backpack->SetBackpackItems({Slot("Rock1")});
    saves->save->SetBackpackSave(Tarnwick::Common::Option<std::shared_ptr<Backpack::BackpackSave>>(backpack));
    EXPECT_EQ(proxy.GetBackpackItemCount("rock1", nullptr), 1);
}

TEST_F(ItemAggregateProxyTest, AFreshSaveHasNothingOnTheBoardOrInTheBackpack) {
    // A save that has never held a board or a backpack counts as empty and is not an error.
    EXPECT_EQ(proxy.GetBoardItemCount("Rock1", nullptr), 0);
    EXPECT_EQ(proxy.GetBackpackItemCount("Rock1", nullptr), 0);
    EXPECT_TRUE(proxy.GetItemsOnBoards().empty());
}

TEST_F(ItemAggregateProxyTest, TheSecondBoardsAreaYieldsOnlyItsNonEmptySlots) {
    GameSave::BoardSave::Slots slots;
    // 126 slots are two boards of 7 columns by 9 rows, stored column by column, so a slot's index
    // is x * 9 + y. Index 70 is column 7, row 7, which lies on the second board.
    for (int i = 0; i < 126; ++i) {
        slots.push_back(Slot(i == 70 ? "" : "Item" + std::to_string(i)));
    }
    SaveBoard(slots);
    // Columns 7 to 13 and rows 0 to 8 cover indices 63 to 125. That is 63 slots, and the empty one
    // at 70 is left out, which gives 62.
    const auto inArea = proxy.GetItemDataVariablesInArea(Area(7, 0, 7, 9));
    ASSERT_EQ(inArea.size(), 62U);
    EXPECT_EQ(*inArea.front().itemDataName, "Item63");
    EXPECT_EQ(*inArea.back().itemDataName, "Item125");
    // The listing of whole boards keeps the empty slot, unlike the query by area.
    EXPECT_EQ(proxy.GetItemsOnBoards().size(), 126U);

    // Rows are limited too: row 1 only of the first column.
    const auto oneCell = proxy.GetItemDataVariablesInArea(Area(0, 1, 1, 1));
    ASSERT_EQ(oneCell.size(), 1U);
    EXPECT_EQ(*oneCell[0].itemDataName, "Item1");
}

TEST_F(ItemAggregateProxyTest, ForwardedCallsBeforeRegistrationLogAndAnswerNothing) {
    GameSave::Tests::SaveLogCapture log;
    EXPECT_EQ(proxy.GetItemLevel("Tool1"), 0);
    EXPECT_FALSE(proxy.IsItemTypeSpawnerFragment("Tool"));
    EXPECT_TRUE(proxy.GetAvailableItemsOnBoards().empty());
    // One message for each of the three calls above, so none of them falls back silently.
    ASSERT_EQ(log.Messages().size(), 3U);
    EXPECT_EQ(GameSave::Tests::WithoutCallerLine(log.Messages()[0]),
              "ItemAggregateProxy.GetItemLevel called before the board registered.");
}

TEST(ChestAndSpawnerAggregateTest, AnswerFromTheRegisteredBoardOnly) {
    auto proxy = std::make_shared<ViewDataProxy>();
    // Both aggregates get the proxy before any board is known, and a later registration reaches
    // them through it without rebuilding them.
    ChestAggregate chests(proxy);
    SpawnerAggregate spawners(proxy);
    EXPECT_FALSE(chests.IsOpeningChest());
    EXPECT_FALSE(chests.GetTimeWhenChestOpeningIsReady().has_value());
    EXPECT_FALSE(spawners.GetTimeWhenSpawnerIsReady("ToolBox").has_value());

    auto board = std::make_shared<FakeBoard>();
    proxy->RegisterProvider(board);
    // The board knows a time, but no generator of the type recharges.
    EXPECT_FALSE(spawners.GetTimeWhenSpawnerIsReady("ToolBox").has_value());
    // The flags change on the board already registered, so the answers below show that the
    // aggregates ask it again each time and cache nothing.
    board->recharging = true;
    board->chestOpening = true;
    EXPECT_TRUE(spawners.IsSpawnerRecharging("ToolBox"));
    EXPECT_EQ(spawners.GetTimeWhenSpawnerIsReady("ToolBox"), board->time);
    EXPECT_TRUE(chests.IsOpeningChest());
    EXPECT_EQ(chests.GetTimeWhenChestOpeningIsReady(), board->time);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
