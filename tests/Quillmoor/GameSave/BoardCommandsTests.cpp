/*
 * Covers the commands that change the board, the gift box and the backpack, together with the way
 * board slots are read and written as JSON. Most tests apply a command to a save and compare
 * either the JSON text or the slot records themselves. Slots are shared pointers, so comparing
 * them shows whether a record was kept or replaced, which the text alone can't tell. A slot is
 * empty when its name is the empty text; a record with no name at all doesn't count as empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/Commands/Board/RemoveAllItemsCommand.h"
#include "Quillmoor/GameSave/Commands/Board/SetGameBoardCommand.h"
#include "Quillmoor/GameSave/Commands/Board/UnlockAreaCommand.h"
#include "Quillmoor/GameSave/Commands/GiftBox/AddGiftCommand.h"
#include "Quillmoor/GameSave/Commands/GiftBox/CollectGiftCommand.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox {
namespace {

using Board::ItemDataVariables;
using Tests::Apply;
using Tests::ReadSave;
using Slot = SetGameBoardCommand::Slot;

std::shared_ptr<ItemDataVariables> Item(const std::string& name) {
    auto item = std::make_shared<ItemDataVariables>();
    item->itemDataName = name;
    return item;
}

std::vector<std::string> Names(const BoardSave::Slots& slots) {
    std::vector<std::string> names;
    for (const auto& slot : slots) {
        names.push_back(slot->itemDataName.value_or("<none>"));
    }
    return names;
}

TEST(BoardSaveTest, EmptySlotIsWrittenWithItsEmptyNameOnly) {
    PlayerSave save;
    auto rock = Item("Rock1");
    rock->bubbleReason = Board::BubbleReason::CreatorRandomBubble;
    // A default Slot carries no item, and the command turns it into a record whose name is the
    // empty text.
    Apply(SetGameBoardCommand({Slot(rock), Slot()}), save);
    EXPECT_EQ(
        SaveConverter::ToJson(save),
        R"({"boardSave":{"BoardItems":[{"itemDataName":"Rock1","bubbleReason":2},{"itemDataName":""}]}})");
}

// The text doesn't come back unchanged: {} gains an empty name, and the null name is dropped,
// leaving {}. The unknown "sparkle" member and all seven fraction digits of the time survive.
TEST(BoardSaveTest, SlotRecordsRoundTripWithTheirUnknownMembers) {
    const std::string json =
        R"({"boardSave":{"AreasOpened":3,"BoardItems":[{"itemDataName":"Gen2","opened":"2024-03-01T10:15:30.1234567Z",)"
        R"("itemsRemaining":4,"webbed":true,"sparkle":{"x":1}},{},{"itemDataName":null}],"HasUnlockedBoardSwitcher":true},"inAppReviewSave":{}})";
    const auto save = ReadSave(json);
    const auto& slots = save->BoardSave().GetOrElse(nullptr)->BoardItems();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_FALSE(slots[0]->Empty());
    EXPECT_TRUE(slots[1]->Empty());   // a missing name keeps the empty text of a new record
    EXPECT_FALSE(slots[2]->Empty());  // no name at all is not an empty slot
    EXPECT_EQ(
        SaveConverter::ToJson(*save),
        R"({"boardSave":{"AreasOpened":3,"BoardItems":[{"itemDataName":"Gen2","opened":"2024-03-01T10:15:30.1234567Z",)"
        R"("itemsRemaining":4,"webbed":true,"sparkle":{"x":1}},{"itemDataName":""},{}],"HasUnlockedBoardSwitcher":true},"inAppReviewSave":{}})");
}

TEST(SetGameBoardCommandTest, KeepsRealRecordsAndSavesEmptySlotsForNoneAndTeleports) {
    PlayerSave save;
    const auto rock = Item("Rock1");
    Apply(SetGameBoardCommand(
              {Slot(rock), Slot(), Slot(Item("TeleportToLeft")), Slot(Item("TeleportToRightEmpty"))}),
          save);
    const auto& slots = save.BoardSave().GetOrElse(nullptr)->BoardItems();
    ASSERT_EQ(slots.size(), 4u);
    // Pointer equality: the item's own record goes into the save, so later changes to it would
    // show there too.
    EXPECT_EQ(slots[0], rock);
    EXPECT_EQ(SaveConverter::ToJson(save),
              R"({"boardSave":{"BoardItems":[{"itemDataName":"Rock1"},)"
              R"({"itemDataName":""},{"itemDataName":""},{"itemDataName":""}]}})");
}

TEST(SetGameBoardCommandTest, TeleportIdsAreComparedExactly) {
    PlayerSave save;
    // Only the exact spelling counts as a teleport. The lower-case "teleporttoleft" is kept as an
    // ordinary item, while the other two become empty slots.
    Apply(SetGameBoardCommand({Slot(Item("teleporttoleft")), Slot(Item("TeleportToRight")),
                               Slot(Item("TeleportToLeftEmpty"))}),
          save);
    EXPECT_EQ(Names(save.BoardSave().GetOrElse(nullptr)->BoardItems()),
              (std::vector<std::string>{"teleporttoleft", "", ""}));
}

TEST(SetGameBoardCommandTest, FewerSlotsShortenTheListInTheSameObject) {
    PlayerSave save;
    Apply(SetGameBoardCommand({Slot(Item("A")), Slot(Item("B")), Slot(Item("C"))}), save);
    const auto board = save.BoardSave().GetOrElse(nullptr);
    // Remembers the address of the list, to show that the second command refills the same one.
    // Going from three slots to two must drop "C" and not leave it behind.
    const auto* list = &board->BoardItems();
    Apply(SetGameBoardCommand({Slot(Item("D")), Slot()}), save);
    EXPECT_EQ(&board->BoardItems(), list);
    EXPECT_EQ(Names(board->BoardItems()), (std::vector<std::string>{"D", ""}));
}

TEST(UnlockAreaCommandTest, SetsEvenALowerMarker) {
    const auto save = ReadSave(R"({"boardSave":{"AreasOpened":5}})");
    // The marker goes from 5 down to 2, so the command assigns the value and doesn't keep the
    // higher one.
    Apply(UnlockAreaCommand(2), *save);
    EXPECT_EQ(save->BoardSave().GetOrElse(nullptr)->AreasOpened(), 2);
}

TEST(GiftCommandsTest, FirstInLineIsCollectedFirst) {
    PlayerSave save;
    Apply(AddGiftCommand("A", true), save);
    Apply(AddGiftCommand("B", false), save);
    // This is a reference into the sub-save, so the check after collecting sees the changed list
    // without fetching it again.
    const auto& ids = save.GiftBoxSave().GetOrElse(nullptr)->ItemIDs();
    // The end of the list is the front of the line. "B", added with false, is placed before "A",
    // and collecting removes the last entry, "A".
    EXPECT_EQ(ids, (std::vector<std::string>{"B", "A"}));
    Apply(CollectGiftCommand(), save);
    EXPECT_EQ(ids, std::vector<std::string>{"B"});
}

TEST(GiftCommandsTest, CollectingFromAnEmptyBoxChangesNothing) {
    PlayerSave save;
    Apply(CollectGiftCommand(), save);
    // Collecting finds no gift, but running the command still creates the gift box sub-save with
    // an empty list.
    EXPECT_EQ(SaveConverter::ToJson(save), R"({"giftBoxSave":{"ItemIDs":[]}})");
}

// Prepares a board of 24 slots with "Egg1" at 3, 7 and 20 and distinct names elsewhere, plus a
// gift box holding the id twice and once in lower case. No backpack is set, so tests can see
// whether the command creates one.
class RemoveAllItemsCommandTest : public testing::Test {
protected:
    void SetUp() override {
        auto board = std::make_shared<BoardSave>();
        for (int i = 0; i < 24; ++i) {
            board->BoardItems().push_back(
                Item(i == 3 || i == 7 || i == 20 ? "Egg1" : "Other" + std::to_string(i)));
        }
        save.SetBoardSave(board);
        auto gifts = std::make_shared<GameSave::GiftBoxSave>();
        gifts->ItemIDs() = {"Egg1", "Coin", "Egg1", "egg1"};
        save.SetGiftBoxSave(gifts);
    }

    const BoardSave::Slots& BoardItems() const { return save.BoardSave().GetOrElse(nullptr)->BoardItems(); }

    PlayerSave save;
};

TEST_F(RemoveAllItemsCommandTest, EmptiesTheSlotsInPlaceAndEmptiesTheGiftBoxOfTheId) {
    // Copies the pointers, not the records. Holding them keeps the old records alive, so a new
    // record can't reuse an old address and upset the comparisons below.
    const BoardSave::Slots before = BoardItems();
    Apply(RemoveAllItemsCommand("Egg1"), save);

    ASSERT_EQ(BoardItems().size(), 24u);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i == 3 || i == 7 || i == 20) {
            EXPECT_TRUE(BoardItems()[i]->Empty()) << i;
            // A removed item gets a new empty record; the old one isn't blanked, so other holders
            // of it are unaffected.
            EXPECT_NE(BoardItems()[i], before[i]) << i;
        } else {
            EXPECT_EQ(BoardItems()[i], before[i]) << i;
        }
    }
    // Gift ids are erased, so this list shrinks, whereas the board keeps its 24 positions. The
    // lower-case "egg1" stays because ids are compared exactly.
    EXPECT_EQ(save.GiftBoxSave().GetOrElse(nullptr)->ItemIDs(), (std::vector<std::string>{"Coin", "egg1"}));
    EXPECT_FALSE(save.BackpackSave().HasValue());
}

TEST_F(RemoveAllItemsCommandTest, EmptiesBackpackSlotsToo) {
    auto backpack = std::make_shared<Backpack::BackpackSave>();
    backpack->BackpackItems() = {Item("Egg1"), Item("Hat")};
    save.SetBackpackSave(backpack);
    Apply(RemoveAllItemsCommand("Egg1"), save);
    // As on the board, the slot is emptied and the backpack keeps its size.
    ASSERT_EQ(backpack->BackpackItems().size(), 2u);
    EXPECT_TRUE(backpack->BackpackItems()[0]->Empty());
    EXPECT_EQ(backpack->BackpackItems()[1]->itemDataName, "Hat");
}

TEST_F(RemoveAllItemsCommandTest, TheEmptyIdChangesNothing) {
    // An empty slot would match the empty id. The list is const here, but the records it points to
    // can still be changed.
    BoardItems()[5]->itemDataName = "";
    const std::string before = SaveConverter::ToJson(save);
    const auto emptySlot = BoardItems()[5];
    Apply(RemoveAllItemsCommand(""), save);
    EXPECT_EQ(SaveConverter::ToJson(save), before);
    // Replacing one empty record with another would leave the JSON the same, so the pointer is
    // checked too.
    EXPECT_EQ(BoardItems()[5], emptySlot);
}

TEST(RemoveAllItemsCommandOnEmptyDocumentTest, CreatesNothing) {
    PlayerSave save;
    Apply(RemoveAllItemsCommand("Egg1"), save);
    EXPECT_EQ(SaveConverter::ToJson(save), "{}");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::GiftBox
