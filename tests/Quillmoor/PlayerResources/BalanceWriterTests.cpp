/*
 * Drives four ways of changing the coin balance (a shop purchase, a task reward, a collected board
 * item and a granted store product) and checks that each ends in one balance command, one
 * confirmed transaction event and one call on the resource controller. SetUp hands the same
 * counting writer to the resource manager and the shop manager, and the task manager gets it when
 * its case runs, so a change that went round it would leave the counter at zero. The save records
 * the types of the commands it ran and the transaction controller records the confirmed events.
 * The test resets these records and the coins before each action.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/Board/ResourceManagerBoardResources.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddExperienceCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddGemsCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/AddPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/SubtractPlayerResourcesCommand.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/Gameplay/Tasks/TasksAnalyticsController.h"
#include "Quillmoor/IAP/IAPProductContentResolver.h"
#include "Quillmoor/IAP/IAPSucceedController.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceController.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/Rewards/ApplyPlayerRewardCommand.h"
#include "Quillmoor/PlayerResources/Rewards/NativePlayerRewardManager.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardManager.h"
#include "Quillmoor/Shop/ShopPurchaseTestSupport.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "ResourceTestSupport.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::PlayerResources {
namespace {

namespace Commands = GameSave::General::Commands;

// The resource controller, counting the changes asked of it.
class CountingWriter final : public IResourceController {
public:
    // Takes shared ownership of the wrapped controller, which does the real work. The wrapper adds
    // the count and passes back the results of the Spend methods unchanged.
    explicit CountingWriter(std::shared_ptr<IResourceController> writer) : writer_(std::move(writer)) {}

    void GainGems(int32_t amount, Event event) override { Counted().GainGems(amount, std::move(event)); }
    // A spend is counted before its outcome is known, so one that returns false still raises the
    // counter.
    bool SpendGems(int32_t amount, Event event) override {
        return Counted().SpendGems(amount, std::move(event));
    }
    void GainCoins(int32_t amount, Event event) override { Counted().GainCoins(amount, std::move(event)); }
    bool SpendCoins(int32_t amount, Event event) override {
        return Counted().SpendCoins(amount, std::move(event));
    }
    void GainEnergy(int32_t amount, Event event) override { Counted().GainEnergy(amount, std::move(event)); }
    bool SpendEnergy(int32_t amount, Event event) override {
        return Counted().SpendEnergy(amount, std::move(event));
    }
    void GainExperience(int32_t amount, Event event) override {
        Counted().GainExperience(amount, std::move(event));
    }
    void GainResource(std::string_view id, int32_t amount, Event event) override {
        Counted().GainResource(id, amount, std::move(event));
    }
    void ChangePlayerResource(std::string_view id, int32_t amount, Event event) override {
        Counted().ChangePlayerResource(id, amount, std::move(event));
    }

    // Counts calls, not amounts: one gain of 100 adds 1, and two gains of 50 add 2. The test sets
    // it back to zero before each case.
    int changes = 0;

private:
    // Every forwarding method reaches the wrapped controller through here, which keeps the count
    // complete. A method added to the interface must do the same, or its changes go unnoticed by
    // the test.
    IResourceController& Counted() {
        ++changes;
        return *writer_;
    }

    std::shared_ptr<IResourceController> writer_;
};

// The landed ways a balance changes, on the real boards, the real shop, the scene's task manager and the
// store's grant, all over one save document and one resource controller, as the game context binds them.
class BalanceWriterTest : public Platform::Testing::BoardFixture {
protected:
    // The order matters: item definitions and shop rows come first, then the save document is
    // replaced, then the scripts are set up over both. The starting coins come last, because a
    // balance written before the save is replaced would be lost with the old document.
    void SetUp() override {
        BoardFixture::SetUp();
        // The 5 set here is what collecting the item is worth, so the collected coin case expects
        // 100 + 5 = 105.
        Define("Money1", "Money", 1, [](ItemData& d) {
            d.Collectable = true;
            d.SetItemCount(5);
        });
        Define("Tool2", "Tool", 2);
        // This row supplies the 100 coins of the gift case. The unit sold in ReceiveAGift refers
        // to it by the same name, Coins100, and holds no coin amount itself.
        Shop::ShopData pack = Shop::Testing::Row("Coins100", "Coins");
        pack.SetIsIAP(true);
        pack.SetIncludesCoins(100);
        shop.rows = {pack};
        shop.Build();
        saves->save = Platform::Testing::SaveSeeder::WithBoard({});
        // Built here and not in the member initializer, so that it gets the shop's lookups after
        // shop.Build() has run. The resource manager, the board services, the shop manager, the
        // task manager and the store grant share this one factory.
        events = std::make_shared<Transaction::TransactionEventFactory>(
            Transaction::TransactionEventFactory::Lookups{shop.itemSettings, shop.items, shop.shop,
                                                          shop.products, nullptr, nullptr, dynamicBundles});

        auto* scripts = Platform::Engine::GameObject::Create("BalanceScripts");
        // The component belongs to its game object, so the fixture keeps only a raw pointer to it.
        // Other services receive it through NonOwning for the same reason.
        resources = &scripts->AddComponent<ResourceManager>();
        effects->SetFlyingResources(resources);
        // The last argument is the counting writer, not the bare ResourceController. Passing the
        // inner controller here would still change the balance but leave the counter at zero.
        resources->Setup(saves, shop.itemSettings, provider, shop.time, nullptr, nullptr, signalBus, nullptr,
                         nullptr, nullptr, nullptr, nullptr, events, transactions, nullptr, nullptr, nullptr,
                         writer);
        scripts->AddComponent<PlayerRewardManager>().Setup(shop.itemSettings, native);
        services.gameSaveController = saves;
        const auto resourceManager = Platform::Di::NonOwning<PlayerResources::IResourceManager>(resources);
        services.resources = std::make_shared<Board::ResourceManagerBoardResources>(nullptr, resourceManager);
        services.resourceManager = resourceManager;
        services.transactionEventFactory = events;
        services.transactionController = transactions;
        Rebind();

        shopManager = &scripts->AddComponent<Shop::ShopManager>();
        shopManager->Setup(nullptr, saves, shop.itemSettings, provider, shop.store, shop.config, native,
                           shop.shop, nullptr, signalBus, transactions, events,
                           std::make_shared<Quillmoor::Testing::ShopFlowStub>(),
                           std::make_shared<Shop::ShopAnalyticsController>(
                               std::make_shared<Quillmoor::Testing::RecordingAnalytics>()),
                           std::make_shared<Shop::Testing::RecordingUIRoots>(),
                           std::make_shared<Quillmoor::Testing::FakeUIBlockController>(), dynamicBundles,
                           rewards, nullptr, writer, nullptr, resourceManager);

        // Gives a known balance of 100, then drops the command types recorded during set-up, so
        // that they can't be mistaken for balance changes made by a test.
        General().SetCoins(100);
        saves->kinds.clear();
    }

    // The task manager has its own game object, made only by ClaimATaskReward, so tasks is null in
    // a run that never claims a reward. The object is destroyed before the base fixture is torn
    // down.
    void TearDown() override {
        if (tasks != nullptr) {
            Platform::Engine::Object::DestroyImmediate(&tasks->manager->GetGameObject());
        }
        BoardFixture::TearDown();
    }

    // Runs frames until the task is done (flyers land, the scene's payer pays).
    template <class T>
    void Finish(const Platform::Async::Task<T>& task) {
        // The limit of 600 frames turns a task that never completes into a test failure instead of
        // an endless loop. A task that is already complete runs no frame at all.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        // A failed ASSERT returns from Finish only, not from its caller. The calling helper goes
        // on, and the balance checks in the test then run as well.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    // The unit costs 40 coins and has an item count of 5. The test expects 60 coins afterwards, so
    // the price is charged once for the purchase and not once for each of the 5.
    void BuyFromTheShop() {
        const auto unit = Shop::Testing::Unit("Tool2", "SC", 40);
        unit->itemDataName = "Tool2";
        unit->itemCount = unit->itemsRemaining = 5;
        shop.AddSection("Tools", {unit});
        Finish(shopManager->MakePurchase(unit, {}));
    }

    // The task world is built from two JSON texts: a table with a task of type A, level 1, worth
    // 50 coins, and a state in which A1 is active. It brings its own saves for the tasks, while
    // provider and writer come from the fixture. The coins therefore land in the save that the
    // test reads.
    void ClaimATaskReward() {
        tasks = std::make_unique<Gameplay::Tasks::Testing::TaskWorld>(
            R"([{"Type": "A", "Level": 1, "RewardCoins": 50}])",
            R"({"Tasks": [{"TaskID": "A1", "IsActive": true}]})");
        auto& manager =
            Platform::Engine::GameObject::Create("TaskManager")->AddComponent<Gameplay::Tasks::TaskManager>();
        tasks->manager = &manager;
        manager.Setup(tasks->saves, tasks->discovery, provider, tasks->controller, tasks->daily,
                      tasks->dailyController, shop.itemSettings, tasks->level, tasks->bus, nullptr,
                      tasks->assets, tasks->settings, tasks->shipments, tasks->shipmentController,
                      transactions, events, tasks->analytics, writer, nullptr, nullptr,
                      Platform::Di::NonOwning<PlayerResources::IResourceManager>(resources));
        // The stored state has to be loaded before the task is completed, since it is what marks
        // A1 as active.
        manager.LoadFromPrefs();
        EXPECT_TRUE(manager.CompleteAndGrant(tasks->settings->GetTaskByIdentifier("A1"), false).Completed);
    }

    // Clears the selection first, so that the two taps on the cell start from a known state. The
    // frames afterwards give the collection time to run before the balance is read.
    void CollectACoin() {
        Place(20, "Money1");
        Manager().SelectItem(nullptr);
        Cell(20).Tapped();
        Cell(20).Tapped();
        RunFrames(5);
    }

    // A store pack's coins, handed over by the rewards payer as gifts, mail and promo codes are.
    void ReceiveAGift() {
        auto unit = Shop::Testing::Unit("Coins100", "RC", 0);
        // The product id here must equal the id of the store product below. It is the link by
        // which the resolver gets from the bought product to this shop unit and on to its coins.
        unit->productId = std::string("coins_100");
        shop.AddSection("Coins", {unit});
        // The grant controller is a local, so the grant has to be finished before this method
        // returns. Finish sees to that by running frames until the task is done.
        IAP::IAPSucceedController grants(
            events, transactions,
            std::make_shared<IAP::IAPProductContentResolver>(shop.shop, nullptr, dynamicBundles), rewards);
        IAP::StoreProduct product;
        product.definition.id = "coins_100";
        Finish(grants.HandleIAPPurchase(product, {}));
    }

    // Creates the general part of the save on first use, so callers can set a balance on a fresh
    // document. After that check the fallback null is never the value dereferenced.
    GameSave::GeneralSave& General() {
        if (!saves->save->GeneralSave().HasValue()) {
            saves->save->SetGeneralSave(std::make_shared<GameSave::GeneralSave>());
        }
        return *saves->save->GeneralSave().GetOrElse(nullptr);
    }
    // The balance commands the save ran, by their (mangled) type names.
    [[nodiscard]] std::vector<std::string> BalanceCommands() const {
        const std::vector<std::type_index> balances{
            typeid(Commands::AddCoinsCommand),
            typeid(Commands::AddGemsCommand),
            typeid(Commands::AddEnergyCommand),
            typeid(Commands::AddExperienceCommand),
            typeid(Commands::PlayerResources::AddPlayerResourcesCommand),
            typeid(Commands::PlayerResources::SubtractPlayerResourcesCommand)};
        std::vector<std::string> written;
        for (const auto& kind : saves->kinds) {
            if (std::find(balances.begin(), balances.end(), kind) != balances.end()) {
                written.emplace_back(kind.name());
            }
        }
        return written;
    }
    // Counts confirmed events by currency code. Events in another currency don't count, so a case
    // may confirm those without failing the check on SC.
    [[nodiscard]] int ReportsOf(const std::string& currency) const {
        return static_cast<int>(
            std::count_if(transactions->confirmed.begin(), transactions->confirmed.end(),
                          [&](const auto& event) { return event->CurrencyType() == currency; }));
    }

    // Members are initialized in the order they are declared, and that order is needed here: saves
    // comes from shop, provider needs saves, writer needs saves, transactions and provider, native
    // needs provider, and rewards needs native. Moving one above what it uses would read an object
    // that isn't built yet.
    Shop::Testing::ShopWorld shop;
    std::shared_ptr<Shop::Testing::MemorySaveController> saves = shop.saves;
    std::shared_ptr<Tests::RecordingTransactionController> transactions =
        std::make_shared<Tests::RecordingTransactionController>();
    std::shared_ptr<PlayerResourceProvider> provider = std::make_shared<PlayerResourceProvider>(saves);
    std::shared_ptr<CountingWriter> writer =
        std::make_shared<CountingWriter>(std::make_shared<ResourceController>(saves, transactions, provider));
    std::shared_ptr<NativePlayerRewardManager> native = std::make_shared<NativePlayerRewardManager>(provider);
    std::shared_ptr<ApplyPlayerRewardCommand> rewards = std::make_shared<ApplyPlayerRewardCommand>(native);
    std::shared_ptr<Quillmoor::Testing::FakeDynamicBundles> dynamicBundles =
        std::make_shared<Quillmoor::Testing::FakeDynamicBundles>();
    std::shared_ptr<Transaction::TransactionEventFactory> events;
    ResourceManager* resources = nullptr;
    Shop::ShopManager* shopManager = nullptr;
    std::unique_ptr<Gameplay::Tasks::Testing::TaskWorld> tasks;
};

// The four checks complement each other. A correct final balance alone would not show a change
// split over two commands, reported twice or made past the resource controller.
TEST_F(BalanceWriterTest, EachBalanceChangeIsOneSaveCommandWithOneReport) {
    struct Case {
        const char* name;
        std::function<void()> act;
        int32_t coinsAfter;
    };
    // The expected balances are worked out from a start of 100, so they hold only because the loop
    // sets the coins back before each case.
    const Case cases[] = {
        {"a purchase in the shop", [this] { BuyFromTheShop(); }, 100 - 40},
        {"a task reward", [this] { ClaimATaskReward(); }, 100 + 50},
        {"a collected coin", [this] { CollectACoin(); }, 100 + 5},
        {"a gift through the rewards payer", [this] { ReceiveAGift(); }, 100 + 100},
    };
    for (const Case& c : cases) {
        // Adds the case name to failure messages, since the cases share the same expectations.
        SCOPED_TRACE(c.name);
        // All cases run in one fixture instance, so the balance and the three records have to be
        // reset by hand. Otherwise the second case would also see the command, report and count of
        // the first.
        General().SetCoins(100);
        saves->kinds.clear();
        transactions->confirmed.clear();
        writer->changes = 0;

        c.act();

        EXPECT_EQ(General().Coins(), c.coinsAfter);
        // The purchase is also expected as an AddCoinsCommand, although it lowers the balance. A
        // subtract command in its place would fail here.
        EXPECT_EQ(BalanceCommands(), std::vector<std::string>{typeid(Commands::AddCoinsCommand).name()});
        EXPECT_EQ(ReportsOf("SC"), 1);
        EXPECT_EQ(writer->changes, 1) << "written through the resource controller";
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources
