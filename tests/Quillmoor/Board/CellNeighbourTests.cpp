/*
 * Checks what the board tells the systems around it when cells are tapped, collected or filled:
 * payments, transactions, haptics, tutorial, sounds and gameplay events. SetUp puts recording
 * objects into the fixture's services and then calls Rebind, and the tests read what was recorded.
 * The second fixture adds a real event bus and discovery controller behind a counting sender, so
 * one placed generator can be followed from the board to the saved "new" flag and back to the
 * highlight on its cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/Commands/Discovery/DiscoverItemCommand.h"
#include "Quillmoor/GameSave/IItemDiscoverySaveReadonly.h"
#include "Quillmoor/GameSave/IItemDiscoveryStateEntrySaveReadonly.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/GameplayEvents/GameplayEventsController.h"
#include "Quillmoor/Items/ItemDiscoveryController.h"
#include "Quillmoor/Items/ItemDiscoverySaveReadonlyExtensions.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Support/BoardFixture.h"
#include "Support/FakeUIBlockController.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Gameplay::Data::ItemData;
using Haptics::HapticType;
using SoundType = Gameplay::SoundDefinitions::SoundType;

// Keeps confirmed events in the order they arrive. Shared ownership keeps an event readable after
// the sender has dropped it.
class RecordingTransactions final : public Transaction::ITransactionController {
public:
    void ConfirmTransaction(std::shared_ptr<const Transaction::ITransactionEvent> transactionEvent) override {
        confirmed.push_back(std::move(transactionEvent));
    }
    std::vector<std::shared_ptr<const Transaction::ITransactionEvent>> confirmed;
};

class CellNeighbourTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1);
        Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.SetItemCount(10);
            d.SetRechargeTime(300);
            d.SetSpawnables({"Tool1"});
        });
        // The three collectables differ just in id, type and count, so a difference in behaviour
        // between them comes from the kind of resource.
        for (const auto& [id, type, count] : std::vector<std::tuple<std::string, std::string, int>>{
                 {"Money1", "Money", 5}, {"Gems1", "Gems", 1}, {"Energy1", "Energy", 2}}) {
            // The count is copied into the lambda by an init capture: it is a structured binding,
            // which a C++17 lambda cannot capture by plain name. The copy also leaves the lambda
            // independent of the loop variable.
            Define(id, type, 1, [count = count](ItemData& d) {
                d.Collectable = true;
                d.SetItemCount(count);
            });
        }
        services.transactionEventFactory = std::make_shared<Transaction::TransactionEventFactory>();
        services.transactionController = transactions;
        // Comes after both services are set. The derived fixture replaces one more service and
        // therefore calls it again.
        Rebind();
    }

    // Two taps on a collectable: the first selects it, the second collects it.
    void Collect(int32_t index) {
        auto& cell = Cell(index);
        // Clears the selection so that the first tap is the selecting one, whatever was selected
        // before. On a cell that is already selected, the first tap would collect and the second
        // would land on an empty cell.
        Manager().SelectItem(nullptr);
        cell.Tapped();
        cell.Tapped();
    }

    // Created with the fixture object, so it exists before SetUp hands it to the services.
    std::shared_ptr<RecordingTransactions> transactions = std::make_shared<RecordingTransactions>();
};

TEST_F(CellNeighbourTest, CollectedCoinsAndGemsConfirmACurrencyGainOnceTheGainHasLanded) {
    // One row follows a single gain through its three names: the item id on the board, the
    // identifier it is paid under and the currency code in the transaction. Money1 is paid as 5
    // "money" and confirmed as 5 "SC".
    struct Case {
        const char* id;
        const char* paidAs;
        const char* code;
        int amount;
    };
    for (const auto& c : {Case{"Money1", "money", "SC", 5}, Case{"Gems1", "gems", "HC", 1}}) {
        SCOPED_TRACE(c.id);
        // Both rows run in one fixture, so the records of the previous row are dropped before the
        // counts of one are checked.
        transactions->confirmed.clear();
        resources->paid.clear();
        // Holding the payment opens a gap between asking for the gain and its landing. Without
        // that gap the test could not tell whether the transaction waits.
        resources->holdPayments = true;
        Place(20, c.id);

        Collect(20);

        // A held payment is recorded at once, so the request can be checked before it lands.
        ASSERT_EQ(resources->paid.size(), 1U);
        EXPECT_EQ(resources->paid[0].identifier, c.paidAs);
        EXPECT_EQ(resources->paid[0].amount, c.amount);
        EXPECT_TRUE(transactions->confirmed.empty()) << "confirmed before the gain landed";
        // Landing the payment is what sets off the confirmation; nothing is tapped between the
        // empty list above and the single event below.
        resources->LandPayments();
        ASSERT_EQ(transactions->confirmed.size(), 1U);
        EXPECT_EQ(transactions->confirmed[0]->CurrencyType(), c.code);
        EXPECT_FLOAT_EQ(transactions->confirmed[0]->CurrencyAmount(), static_cast<float>(c.amount));
    }
}

TEST_F(CellNeighbourTest, OtherCollectedResourcesConfirmNoTransaction) {
    Place(20, "Energy1");

    Collect(20);

    // Shows that the collection took place, so the empty transaction list below is not the result
    // of taps that did nothing.
    ASSERT_EQ(resources->paid.size(), 1U);
    EXPECT_EQ(resources->paid[0].identifier, "energy");
    EXPECT_TRUE(transactions->confirmed.empty());
}

TEST_F(CellNeighbourTest, TapsReachTheHapticsTheTutorialAndTheSounds) {
    Place(20, "Energy1");
    Collect(20);
    // Comparing the whole list proves that the two taps give one pulse between them, not one pulse
    // per tap.
    EXPECT_EQ(haptics->played, std::vector<HapticType>{HapticType::MediumImpact});
    EXPECT_EQ(tutorial->collected, 1);

    // Dropped so that the generator's tap is compared alone.
    haptics->played.clear();
    auto& generator = Place(10, "ToolBox1");
    Manager().SelectItem(nullptr);
    // One tap is enough here: a ready generator is selected and spawns at once, unlike a
    // collectable.
    generator.Tapped();

    EXPECT_EQ(haptics->played, std::vector<HapticType>{HapticType::Selection});
    ASSERT_EQ(tutorial->spawnedOn.size(), 1U);
    EXPECT_EQ(tutorial->spawnedOn[0]->ItemData()->GetId(), "Tool1");
    // Stops the test before back(), which is undefined on an empty vector. The sounds of the
    // collection are still in the list, so the last entry is the one to look at.
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().SoundType, SoundType::ItemSpawn);
}

// The bus and discovery as the game binds them: a generator that becomes usable is seen, once.
class ActivationTest : public CellNeighbourTest {
protected:
    // The order matters: the bus exists before discovery, which takes it, and discovery is
    // initialised before the board can send an event. The counting sender then goes in front of
    // the bus, and Rebind follows once it is in the services.
    void SetUp() override {
        CellNeighbourTest::SetUp();
        bus = std::make_shared<Gameplay::GameplayEventsController>(
            blocks, std::make_shared<Platform::Async::CancellationToken>(source.Token()));
        discovery = std::make_shared<Items::ItemDiscoveryController>(nullptr, nullptr, nullptr, nullptr,
                                                                     nullptr, saveController, bus);
        discovery->Initialize();
        services.gameplayEventSender = std::make_shared<CountingSender>(*this, bus);
        Rebind();
        // Discovers the generator's type and level in advance, so its entry is already in the save
        // and still marked new. The test can then watch that mark disappear.
        GameSave::General::Commands::Discovery::DiscoverItemCommand discover("ToolBox", 1);
        saveController->ModifySave(discover, true);
    }

    // Reads the flag from the save and not from the controller, so it shows what was stored. SetUp
    // must have run, as the discovery save is dereferenced here.
    [[nodiscard]] bool IsNew() const {
        const auto save = saveController->GetReadOnlySave()->DiscoverySave().GetOrElse(nullptr);
        const auto entry =
            Items::ItemDiscoverySaveReadonlyExtensions::GetEntryForTypeAndLevel(*save, "ToolBox", 1);
        return entry.Exists([](const auto& value) { return value->IsNew(); });
    }

    // Forwards to the bus and counts what the board sent.
    class CountingSender final : public Gameplay::IGameplayEventSender {
    public:
        CountingSender(ActivationTest& test, std::shared_ptr<Gameplay::IGameplayEventSender> bus)
            : test_(test), bus_(std::move(bus)) {}
        void SendItemUpgrade(const Gameplay::ItemUpgradeInfo& info) override { bus_->SendItemUpgrade(info); }
        void SendItemMerge(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                           Platform::Engine::Vector2 position) override {
            bus_->SendItemMerge(std::move(itemData), position);
        }
        void SendWillBecomeIdle() override { bus_->SendWillBecomeIdle(); }
        void SendItemBecomesActive(std::shared_ptr<const Gameplay::Data::IItemData> itemData) override {
            // The id is read before the pointer is moved on in the next line; after the move
            // itemData is empty and could not be dereferenced.
            test_.activeIds.push_back(itemData->ID());
            bus_->SendItemBecomesActive(std::move(itemData));
        }

    private:
        // A plain reference, so the sender must not be used after the fixture is gone.
        ActivationTest& test_;
        std::shared_ptr<Gameplay::IGameplayEventSender> bus_;
    };

    std::shared_ptr<Quillmoor::Testing::FakeUIBlockController> blocks =
        std::make_shared<Quillmoor::Testing::FakeUIBlockController>();
    // Declared before the bus that holds its token. Members are destroyed in reverse order, so the
    // source outlives the fixture's own reference to the bus.
    Platform::Async::CancellationTokenSource source;
    std::shared_ptr<Gameplay::GameplayEventsController> bus;
    std::shared_ptr<Items::ItemDiscoveryController> discovery;
    std::vector<std::string> activeIds;
};

TEST_F(ActivationTest, AGeneratorPlacedOnTheBoardBecomesActiveOnceAndIsNoLongerNew) {
    ASSERT_TRUE(IsNew());
    const auto* spawner = Manager().SearchDataByString("ToolBox1").get();

    auto* cell = Manager().AddItem(&Cell(30), *spawner, Cell(30).WorldPosition());
    // Gives the board frames in which to report the new generator.
    RunFrames(2);

    // The whole list is compared, so a second report from the second frame would fail the test.
    EXPECT_EQ(activeIds, std::vector<std::string>{"ToolBox1"});
    EXPECT_FALSE(IsNew());
    EXPECT_NE(cell->tapEffect.Get(), nullptr) << "a new generator draws the eye once";

    // The event belongs to the placement and the highlight to the type: a second ToolBox1 is
    // reported again, making two ids, but its entry is no longer new and the cell gets no effect.
    Manager().AddItem(&Cell(31), *spawner, Cell(31).WorldPosition());
    RunFrames(2);
    EXPECT_EQ(activeIds.size(), 2U);
    EXPECT_EQ(Cell(31).tapEffect.Get(), nullptr) << "seen before: no highlight";
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
