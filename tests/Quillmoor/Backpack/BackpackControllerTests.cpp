/*
 * Exercises the backpack's rules by driving a real BackpackController over a real board, with
 * fakes for coins, the coin offer, analytics, sound and the VIP pass. A test prepares the save
 * through Store, Place or SetBackpackSize, acts through a drop, a purchase or a direct controller
 * call, then compares the save with what the fakes recorded. The base fixture gives two basic
 * slots and 100 coins. Slot indexes count from zero, so index 2 is the first slot for sale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BackpackTestSupport.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Vector3.h"
#include "Quillmoor/Backpack/BackpackSlotsIncrementHandle.h"
#include "Quillmoor/UI/InfoManager.h"

namespace Tarnwick::Quillmoor::Backpack::Tests {
namespace {

using Platform::Engine::LogType;

// The controller with the main screen's drop handler of the scene wired to it.
class BackpackControllerTest : public BackpackFixture {
protected:
    void SetUp() override {
        BackpackFixture::SetUp();
        // Needs the base SetUp first, since that creates the controller handed over here. Manager
        // and input are wrapped as NonOwning, so their lifetime stays with the fixture.
        UI::InfoManager::instance->Setup(*Platform::Di::Container::Create(), nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         controller, audio,
                                         Platform::Di::NonOwning<Board::IItemManager>(&Manager()),
                                         Platform::Di::NonOwning<Board::IControls>(&Input()));
        Place(BackpackCell, "backpack1");
    }

    // Drags the item of `from` onto the backpack item, as the pointer would.
    void DropOnBackpack(int32_t from) {
        Input().dragged = &Cell(from);
        Input().Dropped(Cell(BackpackCell));
    }

    // Finishes the purchase within the call: the fake offer and the fake coins answer at once, so
    // the flow must be complete before its result is read.
    bool Buy() {
        auto flow = controller->RunBuySlotFlow({});
        EXPECT_TRUE(flow.IsCompleted());
        return flow.Result();
    }

    static constexpr int32_t BackpackCell = 56;
};

TEST_F(BackpackControllerTest, AFullBackpackRefusesTheDropWithTheFailureSound) {
    Store({"Tool1", "Tool2"});
    Place(10, "Tool3");
    EXPECT_FALSE(controller->HasRoom());

    DropOnBackpack(10);

    EXPECT_EQ(IdAt(10), "Tool3") << "the item flies back";
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"Tool1", "Tool2"}));
    ASSERT_EQ(audio->played.size(), 1U);
    EXPECT_EQ(audio->played[0].first, SoundType::BackpackLoadOrUnloadFail);
    EXPECT_TRUE(analytics->packed.empty());
}

// The list has three places but the capacity is two. After the drop two items fill both slots and
// HasRoom is false, although an empty place still ends the list.
TEST_F(BackpackControllerTest, FreePlacesMakeRoomAndTheDropTakesTheFirstOneWithTheVeryRecord) {
    Store({"Tool1", "", ""});
    EXPECT_TRUE(controller->HasRoom());
    Place(10, "Tool3");
    RecordAt(10).itemsRemaining = 7;
    // Taken before the drop, because the cell is empty afterwards and the later check is on the
    // identity of the record, not on equal contents.
    const auto record = DataAt(10).itemDataVariables;

    DropOnBackpack(10);

    EXPECT_TRUE(Cell(10).IsEmpty());
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"Tool1", "Tool3", ""}));
    EXPECT_EQ(backpack->BackpackItems()[1], record) << "the record itself moves, state and all";
    EXPECT_EQ(analytics->packed, (std::vector<std::string>{"Tool3"}));
    EXPECT_FALSE(controller->HasRoom());
}

TEST_F(BackpackControllerTest, ExtraSlotsCountWhileTheirHandleLivesInTheOrderFirstRegistered) {
    const auto vipSlots = controller->RegisterBackpackSlotsIncrement(3, BackpackTileStatus::VIP);
    const auto basicSlots = controller->RegisterBackpackSlotsIncrement(1, BackpackTileStatus::Basic);
    using S = BackpackTileStatus;
    // The default slots come first, then each registration in turn: 2 + 3 + 1 = 6.
    EXPECT_EQ(controller->GetBackpackSlots(),
              (std::vector<S>{S::Basic, S::Basic, S::VIP, S::VIP, S::VIP, S::Basic}));
    EXPECT_EQ(controller->GetBackpackSize(), 6);

    vipSlots->Dispose();
    // The second Dispose must change nothing: 6 - 3 = 3, whereas subtracting twice would give 0.
    vipSlots->Dispose();
    EXPECT_EQ(controller->GetBackpackSize(), 3) << "a handle is disposed once";
    EXPECT_EQ(controller->GetAmountOfDefaultSlots(), 2);
}

TEST_F(BackpackControllerTest, SlotPrices) {
    // With a price list, the index picks the entry, an index past the end takes the last one (5
    // gives 200) and a negative price counts as 0. With an empty list the first two slots are free
    // and the price then doubles from 10: index 4 gives 10 * 2 * 2 = 40, and index 15 gives 10 *
    // 2^13 = 81920, which is also the ceiling for index 40.
    struct Case {
        std::vector<int32_t> costs;
        int32_t index;
        int32_t price;
    } const cases[] = {
        {{0, 0, 50, 100, 200}, 2, 50},
        {{0, 0, 50, 100, 200}, 5, 200},
        {{0, 0, -30}, 2, 0},
        {{}, 0, 0},
        {{}, 1, 0},
        {{}, 2, 10},
        {{}, 3, 20},
        {{}, 4, 40},
        {{}, 15, 81920},
        {{}, 40, 81920},
    };
    for (const auto& c : cases) {
        settings->Slots.clear();
        for (const int32_t cost : c.costs) {
            settings->Slots.push_back({cost, "SC"});
        }
        EXPECT_EQ(controller->GetSlotCost(c.index), c.price)
            << "index " << c.index << " of " << c.costs.size();
    }
}

TEST_F(BackpackControllerTest, SlotsForSaleAndTheNextPriceFollowTheSlotsOwned) {
    // Five priced slots less the two owned leave three for sale. The next price sits at the index
    // equal to the number owned, here 2.
    settings->Slots.resize(5);
    settings->Slots[2].Cost = 50;
    EXPECT_EQ(controller->GetAmountOfUnlockableBasicSlots(), 3);
    EXPECT_EQ(controller->GetCurrentSlotCost(), 50);
    backpack->SetBackpackSize(5);
    EXPECT_EQ(controller->GetAmountOfUnlockableBasicSlots(), 0);
}

TEST_F(BackpackControllerTest, BuyingASlotSpendsThePriceAndAddsAFreePlace) {
    Store({"Tool1"});

    EXPECT_TRUE(Buy());

    EXPECT_EQ(general->Coins(), 50);
    EXPECT_EQ(backpack->BackpackSize(), 3);
    // The list held a single record and is filled up with empty places to the new size of 3.
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"Tool1", "", ""}));
    ASSERT_EQ(coins->spends.size(), 1U);
    EXPECT_EQ(coins->spends[0].first, 50);
    ASSERT_NE(coins->spends[0].second, nullptr);
    // The report counts slots from one: the slot at index 2 is the third.
    EXPECT_EQ(coins->spends[0].second->ProductId().GetOrElse(""), "backpack_3");
    EXPECT_TRUE(coinsOffer->asked.empty());
    EXPECT_EQ(controller->GetCurrentSlotCost(), 100);
}

TEST_F(BackpackControllerTest, ShortOfCoinsTheOfferDecides) {
    general->SetCoins(20);
    EXPECT_FALSE(Buy()) << "declined";
    // Only the shortfall is asked for: 50 - 20 = 30. When the offer is accepted below, the fake
    // adds these 30 to the 20 held and the purchase spends all 50.
    EXPECT_EQ(coinsOffer->asked, (std::vector<int32_t>{30}));
    EXPECT_EQ(general->Coins(), 20);
    EXPECT_EQ(backpack->BackpackSize(), 2);
    EXPECT_TRUE(coins->spends.empty());

    coinsOffer->result = PlayerResources::OutOfResourcesResult::CoinsRefilledWithGems;
    EXPECT_TRUE(Buy()) << "coins made up with gems";
    EXPECT_EQ(general->Coins(), 0);
    EXPECT_EQ(backpack->BackpackSize(), 3);
}

TEST_F(BackpackControllerTest, TakingOutPutsTheVeryRecordOnTheCellNearestBelowTheOriginAndSavesTheBoard) {
    const auto stored = Store({"", "Tool2"});
    stored[1]->itemsRemaining = 4;
    stored[1]->webbed = true;
    stored[1]->refillTime = Now();
    // Looked up before the call, because the cell stops being empty once the item lands on it.
    auto* expected = Manager().GetNearestEmpty(Platform::Engine::Vector3(0, -15, 0));
    ASSERT_NE(expected, nullptr);
    const int writes = saveController->boardWrites;

    EXPECT_TRUE(controller->TryToRemoveItemFromBackpack(stored[1]));

    EXPECT_EQ(expected->ItemData()->itemDataVariables, stored[1]);
    EXPECT_EQ(expected->ItemData()->GetId(), "Tool2");
    EXPECT_EQ(stored[1]->itemsRemaining, 4);
    EXPECT_EQ(stored[1]->refillTime, Now());
    // The entry is erased rather than left as an empty place, so only the free place before it
    // remains.
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{""}));
    EXPECT_GT(saveController->boardWrites, writes);
    EXPECT_EQ(analytics->unpacked, (std::vector<std::string>{"Tool2"}));
}

TEST_F(BackpackControllerTest, WhatCannotBeTakenOutStaysAndTheBoardIsUntouched) {
    // Gone9 is not defined as an item, so its configuration cannot be found. The stranger shares
    // the id Tool1 with a stored record but is another object, so the lookup goes by record and
    // yields -1 for it.
    const auto stored = Store({"Tool1", "Gone9"});
    const auto stranger = std::make_shared<Board::ItemDataVariables>();
    stranger->itemDataName = "Tool1";

    EXPECT_FALSE(controller->TryToRemoveItemFromBackpack(stored[1]));
    EXPECT_EQ(Logs().Count(LogType::Exception, "Couldn't find item config with identifier"), 1);
    EXPECT_FALSE(controller->TryToRemoveItemFromBackpack(stranger)) << "a record not stored";
    EXPECT_EQ(Logs().Count(LogType::Exception,
                           "Trying to remove item from backpack index -1, when backpack size is 2"),
              1);
    // Leaves no empty cell on either board. The write count is read after this, so it covers just
    // the refused call.
    Fill(0);
    Fill(1);
    const int writes = saveController->boardWrites;
    EXPECT_FALSE(controller->TryToRemoveItemFromBackpack(stored[0])) << "the board is full";

    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"Tool1", "Gone9"}));
    EXPECT_EQ(saveController->boardWrites, writes);
    EXPECT_TRUE(analytics->unpacked.empty());
}

TEST_F(BackpackControllerTest, WhenThePassEndsTheItemsBeyondTheCapacityGoToTheGiftBoxByTheirOwnPlace) {
    auto box = std::make_shared<GameSave::GiftBoxSave>();
    box->ItemIDs() = {"Waiting1"};
    saveController->Document().SetGiftBoxSave(box);
    // Free places between the items: each leftover is removed at its own place in the list.
    Store({"A", "", "B", "C", "", "D", "E"});
    auto pass = controller->RegisterBackpackSlotsIncrement(4, BackpackTileStatus::VIP);

    pass->Dispose();

    // Back at two slots, A and B stay while C, D and E leave from indexes 3, 5 and 6. Both empty
    // places remain, so free places do not use up capacity.
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"A", "", "B", ""}));
    EXPECT_EQ(GiftIds(), (std::vector<std::string>{"C", "D", "E", "Waiting1"}))
        << "they come out after the gift already waiting";
}

TEST_F(BackpackControllerTest, AStartDropsFreePlacesAndMovesTheOverflowOnlyWithoutThePass) {
    Store({"A", "", "B", "C"});
    // Three items exceed the two slots, yet none may move while the pass is active. The second
    // Initialize acts as a later start without it, and then the third item goes.
    vip->active.SetValue(true);
    controller->Initialize();
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(GiftIds().empty()) << "the pass's slots come back when it registers them";

    vip->active.SetValue(false);
    controller->Initialize();
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(GiftIds(), (std::vector<std::string>{"C"}));
}

TEST_F(BackpackControllerTest, WithoutABackpackNothingFitsAndNothingIsStored) {
    // With no backpack save the queries must answer with empty values, and adding must report
    // false.
    saveController->Document().SetBackpackSave(nullptr);
    Place(10, "Tool1");
    EXPECT_FALSE(controller->HasRoom());
    EXPECT_TRUE(controller->GetBackpackItems().empty());
    EXPECT_EQ(controller->GetAmountOfDefaultSlots(), 0);
    EXPECT_FALSE(controller->TryAddItemToBackpack(DataAt(10).itemDataVariables));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Backpack::Tests
