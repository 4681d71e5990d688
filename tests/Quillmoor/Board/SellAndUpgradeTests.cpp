#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Vector3.h"
#include "Quillmoor/Board/IBoardResources.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/PlayerResourcesSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/UpgradeableAttribute.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventSender.h"
#include "Quillmoor/Gameplay/GameplayEvents/ItemUpgradeInfo.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"
#include "Quillmoor/Items/ItemsController.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Support/BoardFixture.h"
#include "Support/FakeOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Gameplay::Data::ItemData;
using SoundType = Gameplay::SoundDefinitions::SoundType;

// Keeps just the action name of each transaction, in order, so a test can compare the whole
// history with a list. An empty list shows that nothing was confirmed.
class RecordingTransactions final : public Transaction::ITransactionController {
public:
    void ConfirmTransaction(std::shared_ptr<const Transaction::ITransactionEvent> transactionEvent) override {
        confirmed.push_back(transactionEvent->UserAction());
    }
    std::vector<std::string> confirmed;
};

// Records the upgrade events and ignores the other gameplay events, which the interface still
// requires to be implemented.
class RecordingUpgrades final : public Gameplay::IGameplayEventSender {
public:
    void SendItemUpgrade(const Gameplay::ItemUpgradeInfo& info) override { upgrades.push_back(info); }
    void SendItemMerge(std::shared_ptr<const Gameplay::Data::IItemData> /*itemData*/,
                       Platform::Engine::Vector2 /*screenPosition*/) override {}
    void SendWillBecomeIdle() override {}
    void SendItemBecomesActive(std::shared_ptr<const Gameplay::Data::IItemData> /*itemData*/) override {}
    std::vector<Gameplay::ItemUpgradeInfo> upgrades;
};

// Builds a new attribute on each call, so no two items of the catalogue share one.
std::shared_ptr<Gameplay::Data::UpgradeableAttribute> Upgrade(const std::string& resource, int32_t cost) {
    auto upgrade = std::make_shared<Gameplay::Data::UpgradeableAttribute>();
    upgrade->SetIsEnabled(true);
    upgrade->ResourceIdentifier = resource;
    upgrade->ResourceCost = cost;
    return upgrade;
}

// The real board with a sellable tool chain, a free pebble, a collectable coin and an upgradeable toolbox
// chain paid in toolbox pieces; coins through the board's resources, the rest through the save.
class SellAndUpgradeTest : public Platform::Testing::BoardFixture {
protected:
    // Being static and constexpr, it can be named inside the lambdas of SetUp without a capture.
    static constexpr const char* Piece = "CUR_ToolBoxPiece";

    void SetUp() override {
        BoardFixture::SetUp();
        for (int level = 1; level <= 3; ++level) {
            // The price equals the level, so a Tool3 sells for 3 coins and a Tool2 for 2.
            Define("Tool" + std::to_string(level), "Tool", level, [level](ItemData& d) {
                d.Sellable = true;
                d.SellPrice = level;
            });
        }
        // Sellable, but no price is set, which gives the tests a sale that moves no coins.
        Define("Pebble1", "Pebble", 1, [](ItemData& d) { d.Sellable = true; });
        // Both flags are set on purpose: ActionTypes expects no action for this item although it
        // is sellable.
        Define("Coin1", "Coin", 1, [](ItemData& d) {
            d.Collectable = true;
            d.Sellable = true;
        });
        // Compared with this one, ToolBox2 holds more charges (14 against 10), recharges faster
        // (240 against 300) and also spawns Tool2. The upgrade event has a flag for each of these
        // three differences.
        Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.SetItemCount(10);
            d.SetRechargeTime(300);
            d.SetSpawnables({"Tool1"});
            d.UpgradeableAttribute = Upgrade(Piece, 10);
        });
        Define("ToolBox2", "ToolBox", 2, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.SetItemCount(14);
            d.SetRechargeTime(240);
            d.SetSpawnables({"Tool1", "Tool2"});
            d.UpgradeableAttribute = Upgrade(Piece, 20);
        });
        // The last level defined in its chain. It has an enabled upgrade with a price, so what
        // stops the upgrade is the lack of a next item and not a missing attribute.
        Define("ToolBox3", "ToolBox", 3, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.UpgradeableAttribute = Upgrade(Piece, 30);
        });
        // An upgradeable chain without spawners, for the case where an upgrade has no capacity to
        // raise.
        Define("Statue1", "Statue", 1, [](ItemData& d) { d.UpgradeableAttribute = Upgrade(Piece, 5); });
        Define("Statue2", "Statue", 2);
        services.transactionEventFactory = std::make_shared<Transaction::TransactionEventFactory>();
        services.transactionController = transactions;
        services.gameplayEventSender = events;
        services.playerStateAggregate = std::make_shared<Tarnwick::Quillmoor::Common::PlayerStateAggregate>(
            saveController, std::make_shared<Quillmoor::Testing::FakeOnlinePlayController>());
        Rebind();
        // Built after the definitions and after Rebind, because it takes the item settings that
        // services holds at this moment. SetupWith must follow, so that the manager is given the
        // new controller.
        services.itemsController = std::make_shared<Items::ItemsController>(
            std::make_shared<Items::DefaultItemMergeOutputStrategy>(services.itemSettingsAggregate));
        Manager().SetupWith(services);
    }

    // Replaces the whole resources save with one that holds just the pieces. The local variable
    // hides the fixture's resources member, which carries the coins.
    void SetPieces(int32_t amount) {
        auto resources = std::make_shared<GameSave::PlayerResourcesSave>();
        resources->Resources().SetResources(Piece, amount);
        saveController->Document().SetPlayerResourcesSave(resources);
    }
    // A document without a resources save counts as 0 pieces.
    [[nodiscard]] int32_t Pieces() const {
        const auto resources = saveController->Document().PlayerResourcesSave().GetOrElse(nullptr);
        return resources ? resources->PlayerResources().GetResource(Piece) : 0;
    }
    // A tap on the info bar's action button with `index` selected.
    void Press(int32_t index) {
        Manager().SelectItem(&Cell(index));
        Manager().InfoAction();
    }
    // Reduces the recorded sounds to their types, so a test can compare the order played with a
    // plain list.
    [[nodiscard]] std::vector<SoundType> Sounds() const {
        std::vector<SoundType> played;
        for (const auto& sound : sounds) {
            played.push_back(sound.SoundType);
        }
        return played;
    }

    // Both recorders are created with the fixture, before SetUp runs, since SetUp hands them to
    // the services.
    std::shared_ptr<RecordingTransactions> transactions = std::make_shared<RecordingTransactions>();
    std::shared_ptr<RecordingUpgrades> events = std::make_shared<RecordingUpgrades>();
};

// Follows one sale and its undo: 100 coins become 103 and then 100 again. The second press has
// nothing selected, so the remembered sale decides what it does.
TEST_F(SellAndUpgradeTest, ASaleCanBeUndoneWithTheVeryRecordBackInItsCell) {
    Place(20, "Tool3");
    RecordAt(20).itemsRemaining = 2;
    RecordAt(20).refillTime = Now();
    // Holds the pointer, so the comparison after the undo tests that the same record came back and
    // not merely an equal one. The two fields set above show that its contents survived as well.
    const auto record = DataAt(20).itemDataVariables;

    Press(20);

    EXPECT_EQ(resources->coins, 103);
    ASSERT_FALSE(resources->moneyCalls.empty());
    EXPECT_TRUE(resources->moneyCalls.back().second.HasValue()) << "the coins fly from the cell";
    EXPECT_EQ(transactions->confirmed, (std::vector<std::string>{"Sell Item"}));
    EXPECT_TRUE(Cell(20).IsEmpty());
    EXPECT_EQ(Manager().selected, nullptr);
    EXPECT_TRUE(Manager().RevertingSellActive()) << "the info bar offers the undo";

    Manager().InfoAction();

    EXPECT_EQ(resources->coins, 100);
    EXPECT_EQ(transactions->confirmed, (std::vector<std::string>{"Sell Item", "Revert Sell Item"}));
    EXPECT_EQ(DataAt(20).itemDataVariables, record);
    EXPECT_EQ(record->itemsRemaining, 2);
    EXPECT_EQ(record->refillTime, Now());
    EXPECT_EQ(Manager().selected, &Cell(20));
    EXPECT_FALSE(Manager().RevertingSellActive());
    EXPECT_EQ(Sounds(), (std::vector<SoundType>{SoundType::ItemSell, SoundType::ItemUndoSell}));
}

// Runs each follow-up action on a newly sold item and checks whether the undo is still offered.
// Selecting, merging, spawning and placing a gift drop it, while merely clearing the selection
// keeps it.
TEST_F(SellAndUpgradeTest, WhatForgetsTheSale) {
    Define("Tool4", "Tool", 4);
    Define("Gift1", "Gift", 1);
    // Tool4 and Gift1 were defined after SetUp, so the controller is built again from the current
    // settings. The merge case needs Tool4 as the result of two Tool3.
    services.itemsController = std::make_shared<Items::ItemsController>(
        std::make_shared<Items::DefaultItemMergeOutputStrategy>(services.itemSettingsAggregate));
    Manager().SetupWith(services);
    const struct {
        const char* name;
        std::function<void()> then;
        bool undoKept;
    } cases[] = {
        {"another item selected", [this] { Manager().SelectItem(&Cell(30)); }, false},
        {"a merge dropped",
         [this] {
             Input().dragged = &Cell(31);
             Input().Dropped(Cell(32));
             ASSERT_EQ(IdAt(32), "Tool4");
         },
         false},
        {"a spawn", [this] { Manager().AddItem(40, *Manager().SearchDataByString("Tool1")); }, false},
        {"a gift placed",
         [this] {
             Manager().AddToGifts("Gift1");
             Manager().CollectGift();
         },
         false},
        {"the selection cleared", [this] { Manager().Deselect(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same cells: 20 is sold, 30 is there to be selected, and 31 is
        // dropped on 32 to merge. Cell 40 stays empty for the spawn.
        Manager().ClearBoard();
        Place(20, "Tool3");
        Place(30, "Tool1");
        Place(31, "Tool3");
        Place(32, "Tool3");
        Press(20);
        // Without this check, the cases that expect false could pass because no sale had been
        // remembered in the first place.
        ASSERT_TRUE(Manager().RevertingSellActive());
        c.then();
        EXPECT_EQ(Manager().RevertingSellActive(), c.undoKept);
    }
}

// The sale paid 3 coins and 2 are left, so the offer is opened for the missing 1. No undo is
// confirmed and the cell stays empty, which leaves the player free to try again.
TEST_F(SellAndUpgradeTest, AnUndoShortOfCoinsOpensTheCoinOfferAndStaysAvailable) {
    Place(20, "Tool3");
    Press(20);
    resources->coins = 2;

    Manager().InfoAction();

    EXPECT_EQ(resources->outOfCoins, (std::vector<int32_t>{1}));
    EXPECT_TRUE(Cell(20).IsEmpty());
    EXPECT_TRUE(Manager().RevertingSellActive());
    EXPECT_EQ(transactions->confirmed, (std::vector<std::string>{"Sell Item"}));
}

// With no price there is nothing to book in either direction, so neither the sale nor the undo
// confirms a transaction. The item still leaves its cell and returns to it.
TEST_F(SellAndUpgradeTest, AFreeItemIsSoldForNothingAndItsUndoBringsItBack) {
    Place(20, "Pebble1");
    Press(20);
    EXPECT_TRUE(Cell(20).IsEmpty());
    EXPECT_EQ(resources->coins, 100);
    EXPECT_TRUE(transactions->confirmed.empty());

    Manager().InfoAction();

    EXPECT_EQ(IdAt(20), "Pebble1");
    EXPECT_EQ(Manager().selected, &Cell(20));
    EXPECT_TRUE(transactions->confirmed.empty());
    EXPECT_FALSE(Manager().RevertingSellActive());
}

// Covers the order of precedence: webbing suppresses a sale, and an item that is both sellable and
// upgradeable, such as Chest9, is offered for sale.
TEST_F(SellAndUpgradeTest, ActionTypes) {
    Define("Chest9", "Chest", 9, [](ItemData& d) {
        d.Sellable = true;
        d.UpgradeableAttribute = Upgrade(Piece, 1);
    });
    const struct {
        const char* id;
        bool webbed;
        bool upgradingUnlocked;
        SelectedItemActionType type;
    } cases[] = {
        {"Tool2", false, false, SelectedItemActionType::Sell},
        {"Tool2", true, false, SelectedItemActionType::None},
        {"Coin1", false, false, SelectedItemActionType::None},
        {"ToolBox1", false, false, SelectedItemActionType::None},
        {"ToolBox1", false, true, SelectedItemActionType::Upgrade},
        {"Chest9", false, true, SelectedItemActionType::Sell},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.webbed ? " webbed" : "") +
                     (c.upgradingUnlocked ? " unlocked" : ""));
        // Clears what the previous case left behind. An upgrade is offered once the save has an
        // entry for the pieces, even with an amount of 0, so SetPieces(0) is enough to unlock it.
        saveController->Document().SetPlayerResourcesSave(nullptr);
        if (c.upgradingUnlocked) {
            SetPieces(0);
        }
        auto& cell = Place(10, c.id);
        RecordAt(10).webbed = c.webbed;
        const auto [type, changed] = Manager().ResolveActionType(*cell.ItemData());
        EXPECT_EQ(type, c.type);
        EXPECT_FALSE(changed);
    }
}

// The coin has no action, yet pressing the button writes the board exactly once. The second half
// shows that an undo needs no selected item.
TEST_F(SellAndUpgradeTest, WithASaleRememberedAndNothingSelectedThePressUndoesItAndEveryPressWritesTheBoard) {
    Place(20, "Tool2");
    Place(21, "Coin1");
    const int before = saveController->boardWritesWithSave;
    Manager().SelectItem(&Cell(21));
    // Selecting writes the board too, so the count is taken again here to measure the press alone.
    const int afterSelect = saveController->boardWritesWithSave;
    Manager().InfoAction();
    EXPECT_EQ(saveController->boardWritesWithSave, afterSelect + 1) << "no action, still one write";
    EXPECT_GT(afterSelect, before);

    Press(20);
    ASSERT_EQ(Manager().selected, nullptr);
    Manager().InfoAction();
    EXPECT_EQ(IdAt(20), "Tool2");
}

// One piece short of the price of 10: the item, the pieces and the event list stay as they were.
TEST_F(SellAndUpgradeTest, AnUpgradeNeedsTheWholePrice) {
    SetPieces(9);
    Place(22, "ToolBox1");
    Press(22);
    EXPECT_EQ(IdAt(22), "ToolBox1");
    EXPECT_EQ(Pieces(), 9);
    EXPECT_EQ(Manager().selected, &Cell(22)) << "reselected all the same";
    EXPECT_TRUE(events->upgrades.empty());
}

// Checks both the result and the order of an upgrade that costs exactly what the player has. The
// used-up charges and the boost belong to the old record and must not carry over to ToolBox2,
// which starts with its full 14.
TEST_F(SellAndUpgradeTest, AnUpgradeTurnsTheGeneratorIntoTheNextOneWithAFreshRecordAndThenPays) {
    SetPieces(10);
    Place(22, "ToolBox1");
    RecordAt(22).itemsRemaining = 3;
    RecordAt(22).spawnerBoosted = true;
    // Starting at -1 makes the later check fail if the task check never runs.
    int piecesAtTaskCheck = -1;
    int writesAtTaskCheck = -1;
    // Each call overwrites both values, so they describe the last task check made during the
    // press. Seeing 10 pieces there means that the payment had not been taken yet.
    taskManager->onCheck = [&] {
        piecesAtTaskCheck = Pieces();
        writesAtTaskCheck = saveController->boardWrites;
    };
    const int writes = saveController->boardWrites;

    Press(22);

    EXPECT_EQ(IdAt(22), "ToolBox2");
    EXPECT_EQ(RecordAt(22).itemDataName.value_or(""), "ToolBox2");
    EXPECT_EQ(RecordAt(22).itemsRemaining, 14);
    EXPECT_EQ(RecordAt(22).refillTime, Platform::DateTime());
    EXPECT_FALSE(RecordAt(22).spawnerBoosted);
    EXPECT_EQ(Pieces(), 0);
    EXPECT_EQ(piecesAtTaskCheck, 10) << "the board is saved and the tasks tested before the payment";
    EXPECT_GT(writesAtTaskCheck, writes);
    ASSERT_EQ(events->upgrades.size(), 1U);
    const auto& info = events->upgrades[0];
    EXPECT_EQ(info.SourceItemID(), "ToolBox1");
    EXPECT_EQ(info.UpgradedItemID(), "ToolBox2");
    EXPECT_TRUE(info.IsMaxCapacityIncreased());
    EXPECT_TRUE(info.IsSpawningHigherLevelItems());
    EXPECT_TRUE(info.IsRechargingFaster());
    EXPECT_EQ(info.ResourceCost(), 10);
    EXPECT_EQ(info.ResourceID(), Piece);
}

// The upgrade itself succeeds and is reported. The capacity flag has to stay false, because
// neither statue is a spawner.
TEST_F(SellAndUpgradeTest, ANonGeneratorsUpgradeDoesNotClaimMoreCapacity) {
    SetPieces(5);
    Place(23, "Statue1");
    Press(23);
    EXPECT_EQ(IdAt(23), "Statue2");
    ASSERT_EQ(events->upgrades.size(), 1U);
    EXPECT_FALSE(events->upgrades[0].IsMaxCapacityIncreased());
}

// Covers two ways in which no upgraded item is available. In both, the 50 pieces would cover the
// price, so a payment taken too early would show up.
TEST_F(SellAndUpgradeTest, TheTopOfAChainOrAMissingOutputChangesAndChargesNothing) {
    SetPieces(50);
    Place(24, "ToolBox3");
    Press(24);
    EXPECT_EQ(IdAt(24), "ToolBox3");
    EXPECT_EQ(Pieces(), 50);

    // The catalogue says there is a next level, but nothing answers for it.
    services.itemsController = nullptr;
    // The manager works with the services passed to it, so removing the controller has to be
    // followed by another setup.
    Manager().SetupWith(services);
    Place(25, "ToolBox1");
    // Calls the upgrade directly, without the selection that Press makes, so the final check shows
    // that UpgradeItem itself selects the cell.
    Manager().UpgradeItem(&Cell(25));
    EXPECT_EQ(IdAt(25), "ToolBox1");
    EXPECT_EQ(Pieces(), 50);
    EXPECT_TRUE(events->upgrades.empty());
    EXPECT_EQ(Manager().selected, &Cell(25));
}

// A null cell and an empty cell are told apart by the exception. As std::invalid_argument derives
// from std::logic_error, the second check accepts either type, while the first requires the
// narrower one.
TEST_F(SellAndUpgradeTest, AnUpgradeOfNothingIsAProgrammingError) {
    EXPECT_THROW(Manager().UpgradeItem(nullptr), std::invalid_argument);
    EXPECT_THROW(Manager().UpgradeItem(&Cell(26)), std::logic_error);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
