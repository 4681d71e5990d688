/*
 * Runs ShopController against in-memory tables, a scripted store, a settable clock and a seeded
 * random generator, and checks what ends up in the live shop, in the save and in the update count.
 * The fixture builds store and controller in SetUp; a test may then change the tables and call
 * MakeController again, and calls Start to initialise the shop and answer the store. Restart sends
 * the save through JSON and builds a new store and controller over it, which is how persistence is
 * tested. Many checks compare unit pointers, because the live sections and the save are expected
 * to share the same records.
 */
#include <gtest/gtest.h>

#include <set>

#include "Platform/Async/Delay.h"
#include "Platform/Services/Store/IExtensionProvider.h"
#include "Platform/Services/Store/IStore.h"
#include "Platform/Services/Store/IStoreController.h"
#include "Platform/Services/Store/IStoreListener.h"
#include "Quillmoor/Bundle/Data/ShopSaveBundle.h"
#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/GameSave/Commands/Shop/SaveShopCommand.h"
#include "Quillmoor/GameSave/DynamicBundlesSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/ShopSave.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Shop/ShopController.h"
#include "ShopTestSupport.h"
#include "Support/FrameHost.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

namespace Store = Platform::Services::Store;
using Platform::DateTime;
using Platform::TimeSpan;
using Testing::Item;
using AdLimitType = Common::PlayerStateDefinitions::AdLimitType;

// A store that answers initialisation when the test says so, with the products the test gives.
class ScriptedStore final : public Store::IStore,
                            public Store::IExtensionProvider,
                            public Store::IStoreDeferralExtension,
                            public Store::IStoreRestoreExtension,
                            public Store::IStoreController,
                            public std::enable_shared_from_this<ScriptedStore> {
public:
    // Every role of the store is this one object, so it must be owned by a shared_ptr before this
    // is called; shared_from_this throws otherwise.
    std::shared_ptr<Store::IExtensionProvider> Extensions() override { return shared_from_this(); }
    // Keeps the listener and replies nothing, so initialisation stays pending until the test calls
    // Answer or Fail.
    void Initialize(std::shared_ptr<Store::IStoreListener> listener, Store::ProductCatalog) override {
        listener_ = listener;
    }
    // Needs a live listener from an earlier Initialize, since the locked pointer is used
    // unchecked. The collection is filled before the callback because the listener receives this
    // object as the controller and may read products() at once.
    void Answer(std::vector<Store::Product> products) {
        collection_ = Store::ProductCollection(std::move(products));
        listener_.lock()->OnInitialized(shared_from_this(), shared_from_this());
    }
    void Fail() {
        listener_.lock()->OnInitializeFailed(Store::InitializationFailureReason::NoProductsAvailable);
    }

    Store::IStoreDeferralExtension& Deferral() override { return *this; }
    Store::IStoreRestoreExtension& Restore() override { return *this; }
    void SetDeferredPurchaseListener(std::function<void(const Store::Product*)>) override {}
    void SetServiceDisconnectedAtInitializeListener(std::function<void()>) override {}
    void RestoreTransactions(std::function<void(bool)> callback) override { callback(true); }
    [[nodiscard]] const Store::ProductCollection& products() const override { return collection_; }
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const Store::Product&) override {}

private:
    // Weak, so the fake does not keep alive the object that holds the store.
    std::weak_ptr<Store::IStoreListener> listener_;
    Store::ProductCollection collection_;
};

// Builds a store product with one payout per string in payouts. That string is what ties the
// product to a shop row: the payout "Gems50" prices the row named Gems50. An empty list gives a
// product that names no row.
Store::Product Product(const std::string& id, const std::vector<std::string>& payouts, int64_t micros) {
    Store::Product product;
    product.definition.id = id;
    for (const auto& data : payouts) {
        product.definition.payouts.push_back({"Currency", "Gems", 1, data});
    }
    product.metadata.localizedPriceMicros = micros;
    // The first division is on integers and drops anything below a cent; the second is floating
    // point. 990000 becomes 99 and then 0.99, and std::to_string prints six decimals, so the text
    // is "$0.990000".
    product.metadata.localizedPriceString = "$" + std::to_string(micros / 10000 / 100.0);
    product.metadata.isoCurrencyCode = "USD";
    return product;
}

// The world's items, or a failure when asked to fail.
class SwitchableItems final : public Quillmoor::Testing::NullItemAggregate {
public:
    explicit SwitchableItems(std::shared_ptr<Testing::FakeItems> items) : items_(std::move(items)) {}
    [[nodiscard]] ItemDataPtr GetRandomItemData(int32_t minLevel, int32_t maxLevel, bool allowUndiscovered,
                                                bool helpsTask, bool allowSpawners, bool allowChests,
                                                const std::optional<std::vector<std::string>>& toAvoid,
                                                bool allowCollectibles,
                                                std::optional<bool> itemsOnFlashSale) const override {
        // Read on each draw, so a test can make a refresh fail and then let the next one succeed
        // on the same controller.
        if (fail) {
            throw std::runtime_error("the item table is gone");
        }
        return items_->GetRandomItemData(minLevel, maxLevel, allowUndiscovered, helpsTask, allowSpawners,
                                         allowChests, toAvoid, allowCollectibles, itemsOnFlashSale);
    }
    bool fail = false;

private:
    std::shared_ptr<Testing::FakeItems> items_;
};

class FakeAdLimits final : public Gameplay::Ads::IAdLimitController {
public:
    [[nodiscard]] bool IsAdLimitReached(AdLimitType type, int32_t additionalData) const override {
        // Records the question before answering, so a test can check which limit was consulted
        // even when the answer is a refusal.
        asked.push_back({type, additionalData});
        return reached;
    }
    [[nodiscard]] std::shared_ptr<const ::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitModel>
    GetRefreshedAdLimitModel(::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitType /*type*/,
                             int32_t /*additionalData*/) const override {
        return nullptr;
    }
    [[nodiscard]] Platform::DateTime GetIntervalPoint(const Platform::DateTime& dateTime,
                                                      int32_t /*hoursPerInterval*/) const override {
        return dateTime;
    }
    [[nodiscard]] bool IsEnergyRefillAdInCooldown() const override { return false; }
    [[nodiscard]] Platform::TimeSpan GetTimeUntilEnergyFillAdAvailable() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<Common::PlayerStateDefinitions::AdLimitSetting> GetAdLimitSetting(
        AdLimitType) const override {
        return {};
    }
    // One answer for every limit type; tests tell the types apart through asked.
    bool reached = false;
    // Mutable because IsAdLimitReached is const in the interface and still has to log its calls.
    mutable std::vector<std::pair<AdLimitType, int32_t>> asked;
};

// Makes a section row. Sections with a catalogue group also get a purchase limit of 3, which later
// shows up as the itemCount of their units; a section without a group keeps whatever limit
// SectionRow gave it.
std::shared_ptr<ShopSectionConfig> Section(const std::string& id, int32_t sortOrder, bool daily,
                                           const std::string& catalogGroup = {}) {
    auto config = Testing::SectionRow(id);
    config->SetSortOrder(sortOrder);
    config->SetRefreshType(daily ? ShopSectionRefreshType::Daily : ShopSectionRefreshType::Static);
    config->SetCatalogGroupIdentifier(catalogGroup);
    if (!catalogGroup.empty()) {
        config->SetPurchaseLimit(3);
    }
    return config;
}

// Returns a fresh catalogue on each call, so a test can rename its copy without touching the one
// already in the world. The level range 1 to 99 and the group "Tools" are set here; the section
// with the same group sells these items.
std::shared_ptr<ShopCatalogConfig> ToolsCatalog() {
    auto catalog = std::make_shared<ShopCatalogConfig>();
    catalog->SetIdentifier("ToolsEarly");
    catalog->SetCatalogGroupIdentifier("Tools");
    catalog->SetMinLevel(1);
    catalog->SetMaxLevel(99);
    std::vector<ShopCatalogItemConfig> entries;
    // These ids refer to the item table filled in SetUp, and their order is the order in which the
    // section's units are expected.
    for (const char* id : {"Tool2", "Cleaning2", "Plant1"}) {
        ShopCatalogItemConfig entry;
        entry.SetIdentifier(id);
        entry.SetPriceType(1);
        entries.push_back(std::move(entry));
    }
    catalog->SetItems(std::move(entries));
    return catalog;
}

// An item that carries the flash-sale flag. Level, chest, spawner and collectable checks can still
// keep it out of a draw.
Testing::ItemPtr FlashItem(const std::string& id, const std::string& type, int32_t level) {
    auto item = Item(id, type, level, 10 * level, 0);
    item->IsAvailableOnFlashSale = true;
    return item;
}

std::vector<std::string> ItemIds(const std::vector<std::shared_ptr<ShopDataVariables>>& units) {
    std::vector<std::string> ids;
    for (const auto& unit : units) {
        ids.push_back(unit->itemDataName);
    }
    return ids;
}

std::vector<std::string> SectionIds(const ShopDefinition& definition) {
    std::vector<std::string> ids;
    for (const auto& section : definition.Sections()) {
        ids.push_back(section->Id());
    }
    return ids;
}

// The game context's shop over the test's tables, a store the test answers, a fake clock and a seeded
// generator.
class ShopControllerTest : public ::testing::Test {
protected:
    // First: the store wrapper's waits run on its frames.
    Platform::Testing::FrameHost host;
    // Declared before draws, whose initialiser reads world.items.
    Testing::ShopWorld world;
    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
    std::shared_ptr<FakeAdLimits> adLimits = std::make_shared<FakeAdLimits>();
    std::shared_ptr<SwitchableItems> draws = std::make_shared<SwitchableItems>(world.items);
    std::shared_ptr<ShopController> controller;
    // Counts update notifications of the current controller; MakeController sets it back to zero.
    int updates = 0;
    Platform::Subscription counting;

    void SetUp() override {
        // A fixed seed makes the random draws repeat from run to run, so a failure can be
        // reproduced.
        Platform::Random::SeedShared(11);
        // The chest, the spawner and the collectible below are flagged for the flash sale and have
        // levels 1 or 2, so their kind is the one thing that should exclude them.
        auto chest = FlashItem("Box1", "Box", 1);
        chest->SetIsChest(true);
        auto generator = FlashItem("Gen1", "Gen", 2);
        generator->SetIsSpawner(true);
        auto collectible = FlashItem("Coin1", "Coin", 1);
        collectible->Collectable = true;
        // Eight of these can be drawn: Tool1 to Tool3, both Cleaning items, and Plant1, Plant2 and
        // Plant4. Tool5 is above level 4 and Plain3 lacks the flash-sale flag. A sale of six
        // therefore always leaves two out; dropping more than two candidates would make the
        // six-item checks fail.
        world.items->items = {FlashItem("Tool1", "Tool", 1),
                              FlashItem("Tool2", "Tool", 2),
                              FlashItem("Tool3", "Tool", 3),
                              FlashItem("Cleaning1", "Cleaning", 1),
                              FlashItem("Cleaning2", "Cleaning", 2),
                              FlashItem("Plant1", "Plant", 1),
                              FlashItem("Plant2", "Plant", 2),
                              FlashItem("Plant4", "Plant", 4),
                              FlashItem("Tool5", "Tool", 5),
                              Item("Plain3", "Plain", 3, 30),
                              chest,
                              generator,
                              collectible};
        ShopData coins = Testing::Row("Coins100", "Coins");
        coins.SetGemPrice(10);
        coins.SetIncludesCoins(100);
        coins.SetIsInfinite(true);
        ShopData gems = Testing::Row("Gems50", "Gems");
        gems.SetIsIAP(true);
        gems.SetIncludesGems(50);
        ShopData bigGems = Testing::Row("Gems300", "Gems");
        bigGems.SetIsIAP(true);
        bigGems.SetIncludesGems(300);
        world.rows = {coins, gems, bigGems};
        // Sort orders run against the expected display order, which is highest first: Gems 5,
        // Coins 4, Tools 2, Flash Sales 1. The unused 3 is taken by the Garden section in a later
        // test.
        world.sections = {Section("Flash Sales", 1, true), Section("Tools", 2, true, "Tools"),
                          Section("Coins", 4, false), Section("Gems", 5, false)};
        world.catalogs = {ToolsCatalog()};
        // Before MakeController, which passes world.store on to the controller.
        MakeStore();
        MakeController();
    }

    // A new game context's shop over the current save.
    void MakeController() {
        world.model = nullptr;
        world.Build();
        // The section and catalogue lists are copied into vectors of const interface pointers,
        // since a vector of one shared_ptr type does not convert to another. Entries added to
        // world.sections or world.catalogs afterwards reach the shop only through another
        // MakeController call.
        controller = std::make_shared<ShopController>(ShopController::Dependencies{
            world.shop, world.model, world.store, world.factory, draws, world.saves, world.time, adLimits,
            std::vector<std::shared_ptr<const IShopSectionConfig>>(world.sections.begin(),
                                                                   world.sections.end()),
            std::vector<std::shared_ptr<const IShopCatalogConfig>>(world.catalogs.begin(),
                                                                   world.catalogs.end()),
            world.config, world.sectionsController});
        updates = 0;
        counting = controller->OnShopUpdated().Subscribe([this] { ++updates; });
    }

    // Begins initialisation, runs one frame so that the store has been handed its listener, then
    // answers with the products and pumps until the start task completes. Answering before the
    // store has a listener would dereference null.
    void Start(std::vector<Store::Product> products = {Product("gems_50", {"Gems50"}, 990000)}) {
        auto started = controller->Initialize({});
        host.RunFrame();
        store->Answer(std::move(products));
        host.PumpUntilComplete(started, 50);
    }

    // The same player's next start: the save read back from its text, a new store answer, a new shop.
    void Restart() {
        // Going through JSON yields new record objects, so a unit that keeps its purchases after
        // Restart must have been written out and read back. The clock is left alone: a test that
        // wants time to pass moves it first.
        auto reread = GameSave::SaveConverter::FromJson(GameSave::SaveConverter::ToJson(*world.saves->save));
        // In a helper this ASSERT returns from Restart alone; the calling test records the failure
        // but keeps running.
        ASSERT_TRUE(reread);
        world.saves->save = reread.Value();
        // The order matters: MakeStore wraps the new scripted store, MakeController takes the
        // wrapper, and Start answers the scripted store held in the fixture.
        store = std::make_shared<ScriptedStore>();
        MakeStore();
        MakeController();
        Start();
    }

    void MakeStore() {
        world.store = std::make_shared<IAP::IAPController>(
            world.container->Resolve<Platform::Di::SignalBus>(),
            std::make_shared<Testing::SilentPurchaseAnalytics>(),
            std::make_shared<ShopConfig>(std::vector<ShopData>()), store, nullptr, world.saves,
            Platform::Di::Lazy<IAP::IIAPSucceedController>(),
            Platform::Di::Lazy<IAP::IAPProductContentResolver>());
        // Wraps the controller made just above, so the two have to be replaced together.
        world.products = std::make_shared<IAP::IAPProductAggregate>(world.store);
    }

    // Null until the player save has a shop sub-save, which is why the first-start test asserts on
    // it before reading anything.
    [[nodiscard]] std::shared_ptr<const GameSave::ShopSave> Saved() const {
        return world.saves->save->ShopSave().GetOrElse(nullptr);
    }
    [[nodiscard]] std::vector<std::shared_ptr<ShopDataVariables>> Units(const std::string& section) const {
        return world.shop->GetSectionUnits(section);
    }
    // Null for an unknown id; callers that cannot be sure of the id check the result before using
    // it.
    [[nodiscard]] Testing::ItemPtr ItemOf(const std::string& id) const {
        for (const auto& item : world.items->items) {
            if (item->GetId() == id) {
                return item;
            }
        }
        return nullptr;
    }
};

TEST_F(ShopControllerTest, AFirstStartRebuildsTheShopWithSixFlashSaleItemsAndSavesIt) {
    Start();

    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->LastFlashSaleResetTime().GetOrElse(DateTime()), world.time->CurrentUtc());
    const auto flash = Units("Flash Sales");
    ASSERT_EQ(flash.size(), 6u);
    const auto ids = ItemIds(flash);
    // The set drops duplicates, so a repeated item would bring the size below 6.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 6u) << "six different items";
    for (const auto& unit : flash) {
        const auto item = ItemOf(unit->itemDataName);
        ASSERT_TRUE(item) << unit->itemDataName;
        EXPECT_TRUE(item->Level() >= 1 && item->Level() <= 4 && item->IsAvailableOnFlashSale &&
                    !item->IsSpawner() && !item->IsChest() && !item->Collectable)
            << unit->itemDataName;
        EXPECT_EQ(unit->itemCount, 5);
        EXPECT_EQ(unit->itemsRemaining, 5);
        EXPECT_TRUE(unit->CurrencyCode == Tarnwick::Common::Option<std::string>("SC") ||
                    unit->CurrencyCode == Tarnwick::Common::Option<std::string>("HC"));
    }
    // Sections come out by descending sort order: 5, 4, 2, 1.
    EXPECT_EQ(SectionIds(*world.model->Definition()),
              (std::vector<std::string>{"Gems", "Coins", "Tools", "Flash Sales"}));
    EXPECT_EQ(Saved()->ShopItems().Count(), world.shop->GetAllShopUnits().size());
    // Compares pointers position by position. Sharing the records is what lets a purchase counted
    // on a live unit reach the save without copying it across.
    for (std::size_t i = 0; i < world.shop->GetAllShopUnits().size(); ++i) {
        EXPECT_EQ(Saved()->ShopItems().At(i), world.shop->GetAllShopUnits()[i])
            << "the save holds the live units";
    }
    ASSERT_EQ(Saved()->FlashSale().Count(), 6u);
    EXPECT_EQ(Saved()->FlashSale().At(0), flash[0]);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(controller->IsInitialized());
}

TEST_F(ShopControllerTest, ASecondStartOnTheSameDayKeepsDailyPurchasesAndRebuildsStaticSections) {
    Start();
    const auto flashIds = ItemIds(Units("Flash Sales"));
    // These counts are written straight to the live units with no save command. They survive
    // Restart because the save holds the same objects when it is turned into JSON.
    Units("Flash Sales")[0]->buyTimes = 1;
    Units("Tools")[1]->buyTimes = 2;
    Units("Tools")[1]->itemsRemaining = 1;
    Units("Coins")[0]->buyTimes = 4;
    const std::string boughtTool = Units("Tools")[1]->itemDataName;

    // Six hours must stay within the starting UTC day; a start time late in the day would turn
    // this into a daily reset and lose the purchases.
    world.time->SetUtcNow(world.time->CurrentUtc() + TimeSpan::FromHours(6));
    Restart();

    EXPECT_EQ(ItemIds(Units("Flash Sales")), flashIds) << "the same flash sale";
    EXPECT_EQ(Units("Flash Sales")[0]->buyTimes, 1);
    ASSERT_EQ(Units("Tools").size(), 3u);
    EXPECT_EQ(Units("Tools")[1]->itemDataName, boughtTool);
    EXPECT_EQ(Units("Tools")[1]->buyTimes, 2);
    EXPECT_EQ(Units("Tools")[1]->itemsRemaining, 1);
    // Coins is a Static section, so its saved count of 4 is dropped, while the Daily sections
    // above keep theirs.
    EXPECT_EQ(Units("Coins")[0]->buyTimes, 0) << "static sections start again";
    EXPECT_EQ(Saved()->FlashSale().At(0), Units("Flash Sales")[0])
        << "the live shop shares the save's records";
}

TEST_F(ShopControllerTest, TheFirstRefreshOfANewUtcDayRebuildsTheShop) {
    Start();
    // Holding the old units keeps them alive, so a new unit cannot be given an old one's address
    // and pass for it in the comparison below.
    const auto oldFlash = Units("Flash Sales");
    const auto oldTools = Units("Tools");
    oldTools[0]->buyTimes = 3;

    // Five seconds past midnight UTC, so the change of date has to be enough to trigger the reset.
    world.time->SetUtcNow(DateTime(2025, 3, 11, 0, 0, 5, 0, Platform::DateTimeKind::Utc));
    controller->OnApplicationFocusGained();

    EXPECT_EQ(Saved()->LastFlashSaleResetTime().GetOrElse(DateTime()), world.time->CurrentUtc());
    ASSERT_EQ(Units("Flash Sales").size(), 6u);
    // Looks for reused records, not reused items. Two draws of six from eight candidates share at
    // least four items (6 + 6 - 8), so comparing ids would fail on a correct redraw.
    for (const auto& unit : Units("Flash Sales")) {
        EXPECT_EQ(std::count(oldFlash.begin(), oldFlash.end(), unit), 0) << "a new draw";
    }
    EXPECT_EQ(Units("Tools")[0]->buyTimes, 0);
    // The store is not answered a second time, so the product id on the rebuilt unit has to come
    // from the products it already delivered.
    EXPECT_EQ(Units("Gems")[0]->productId, Tarnwick::Common::Option<std::string>("gems_50"))
        << "the new store units keep their store price";
    EXPECT_EQ(updates, 2);
}

TEST_F(ShopControllerTest, RefreshesBeforeTheStartOrInsideARefreshDoNothing) {
    controller->RefreshShop();
    EXPECT_EQ(world.saves->commands, 0) << "before Initialize";
    EXPECT_EQ(updates, 0);

    Start();
    int nested = 0;
    // Calls RefreshShop from inside the notification that a refresh raises. If the inner call ran
    // in full it would notify again, and nested would pass 1.
    const auto reentrant = controller->OnShopUpdated().Subscribe([&] {
        ++nested;
        controller->RefreshShop();
    });
    // A full day later, so the outer refresh has a reset to do and commands to count.
    world.time->SetUtcNow(world.time->CurrentUtc() + TimeSpan::FromDays(1));
    const int commands = world.saves->commands;
    controller->RefreshShop();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(world.saves->commands - commands, 2) << "one reset time and one shop save";
}

TEST_F(ShopControllerTest, AFailedRefreshReachesTheCallerAndTheNextOneRuns) {
    draws->fail = true;
    auto started = controller->Initialize({});
    // Pumps a separate task that ends once the start has ended in any way, which leaves the fault
    // in started for the next line to inspect. The store is never answered here: the start is
    // expected to fault on the draw without it.
    host.PumpUntilComplete(Platform::Async::WaitUntil([&] { return started.IsCompleted(); }), 10);
    EXPECT_TRUE(started.IsFaulted()) << "the start sequence hears of it";
    // The shop counts as initialised even though its first refresh failed; otherwise the
    // RefreshShop calls below would be ignored like those made before Initialize.
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_FALSE(controller->InitInProgress());

    EXPECT_THROW(controller->RefreshShop(), std::runtime_error);
    // The flag has to drop when a refresh throws, not just when it finishes, or the controller
    // would go on reporting a start in progress.
    EXPECT_FALSE(controller->InitInProgress());
    EXPECT_EQ(world.saves->commands, 0) << "nothing saved by the failed refreshes";
    draws->fail = false;
    controller->RefreshShop();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Units("Flash Sales").size(), 6u);
}

TEST_F(ShopControllerTest, StorePricesFillTheRealMoneyUnitTheirPayoutNames) {
    // Created before Start, because the warnings under test are logged while the store's products
    // are matched.
    const Testing::ScopedLogs logs;
    // Order matters for the two products that pay out Gems50: the promo comes second and is
    // expected to win. The last two match no row, one having no payout and the other naming an
    // unknown one, and each should be reported once.
    Start({Product("gems_300", {"gems300"}, 4990000), Product("gems_50", {"Gems50"}, 990000),
           Product("gems_50_promo", {"Gems50"}, 490000), Product("bare", {}, 100),
           Product("orphan", {"Nothing"}, 100)});

    const auto gems = Units("Gems");
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_EQ(gems[1]->productId, Tarnwick::Common::Option<std::string>("gems_300"))
        << "names match ignoring case";
    // Micros are millionths of the currency unit: 4990000 gives 4.99. Units keep the row order of
    // SetUp, so index 0 is Gems50 and index 1 is Gems300.
    EXPECT_FLOAT_EQ(gems[1]->CurrencyAmount, 4.99F);
    EXPECT_EQ(gems[0]->productId, Tarnwick::Common::Option<std::string>("gems_50_promo"))
        << "the later product wins";
    EXPECT_FLOAT_EQ(gems[0]->CurrencyAmount, 0.49F);
    EXPECT_TRUE(gems[0]->IsInfinite);
    EXPECT_EQ(gems[0]->CurrencyCode, Tarnwick::Common::Option<std::string>("RC"));
    EXPECT_EQ(logs.Warnings("bare"), 1);
    EXPECT_EQ(logs.Warnings("orphan"), 1);

    // Wipes the id on the live unit so that a refill can be seen. The frames after ShopUpdated
    // give the notification time to reach the shop.
    gems[0]->productId = std::string();
    world.store->ShopUpdated();
    host.RunFrames(3);
    EXPECT_EQ(gems[0]->productId, Tarnwick::Common::Option<std::string>("gems_50_promo"))
        << "the store's update fills the prices in again";
}

TEST_F(ShopControllerTest, AStoreThatCannotBeReachedStillLetsTheShopStart) {
    auto started = controller->Initialize({});
    host.RunFrame();
    store->Fail();
    host.PumpUntilComplete(started, 50);
    EXPECT_TRUE(controller->IsInitialized());
    // The real-money unit is still listed, but it carries no usable product id; an absent id and
    // an empty one both pass.
    EXPECT_FALSE(Units("Gems")[0]->productId.Exists([](const std::string& id) { return !id.empty(); }));
}

// The ad sub-save with a shipment counter first and then the flash-sale counter, when asked for.
std::shared_ptr<Common::PlayerStateDefinitions::AdLimitModel> AddFlashSaleCounter(GameSave::PlayerSave& save,
                                                                                  bool withFlashSale) {
    auto ads = std::make_shared<GameSave::AdSave>();
    auto limits = std::make_shared<GameSave::AdSave::AdLimitList>();
    // The shipment counter goes first, so code that took the first entry instead of searching by
    // type would count on the wrong model.
    auto shipment = std::make_shared<Common::PlayerStateDefinitions::AdLimitModel>();
    shipment->Type = AdLimitType::ShipmentTrack;
    limits->push_back(shipment);
    // Stays null when no flash-sale counter is requested. Otherwise the caller gets the very
    // object placed in the save and can watch its Amount change.
    std::shared_ptr<Common::PlayerStateDefinitions::AdLimitModel> flash;
    if (withFlashSale) {
        flash = std::make_shared<Common::PlayerStateDefinitions::AdLimitModel>();
        flash->Type = AdLimitType::FlashSale;
        limits->push_back(flash);
    }
    ads->SetAdLimits(limits);
    save.SetAdSave(ads);
    return flash;
}

TEST_F(ShopControllerTest, AFlashSaleAdvertRedrawsOnlyWhenItWasCounted) {
    const auto counter = AddFlashSaleCounter(*world.saves->save, true);
    Start();
    const auto reset = Saved()->LastFlashSaleResetTime();
    const auto before = Units("Flash Sales");

    // With the limit reached, the consume call must return false and leave the counter at 0, and
    // the reward call after it must find nothing to spend.
    adLimits->reached = true;
    EXPECT_FALSE(controller->RefreshFlashSaleAdConsume());
    controller->RewardingFromFlashSaleRefreshAd();
    EXPECT_EQ(counter->Amount, 0);
    EXPECT_EQ(Units("Flash Sales"), before) << "a refused advert redraws nothing";
    ASSERT_FALSE(adLimits->asked.empty());
    EXPECT_EQ(adLimits->asked.back(), std::make_pair(AdLimitType::FlashSale, 0));

    adLimits->reached = false;
    // A snapshot, since Start may already have requested saves; what matters is that the count
    // rises when the advert is counted.
    const int saveRequests = world.saves->saveRequests;
    EXPECT_TRUE(controller->RefreshFlashSaleAdConsume());
    EXPECT_EQ(counter->Amount, 1);
    EXPECT_GT(world.saves->saveRequests, saveRequests);
    controller->RewardingFromFlashSaleRefreshAd();
    const auto after = Units("Flash Sales");
    ASSERT_EQ(after.size(), 6u);
    for (const auto& unit : after) {
        EXPECT_EQ(std::count(before.begin(), before.end(), unit), 0);
    }
    EXPECT_EQ(Saved()->FlashSale().At(0), after[0]) << "saved";
    // An advert redraws the flash sale but leaves the reset time as it was, so the next daily
    // reset is still due when it would have been.
    EXPECT_EQ(Saved()->LastFlashSaleResetTime(), reset) << "not a new shop day";
    // One update from the start and one from the redraw; the refused advert added none.
    EXPECT_EQ(updates, 2);

    // No consume call precedes this reward. The earlier one was spent by the previous reward, so
    // the units must be the same objects as before.
    controller->RewardingFromFlashSaleRefreshAd();
    EXPECT_EQ(Units("Flash Sales"), after) << "one counted advert, one redraw";
}

TEST_F(ShopControllerTest, AFlashSaleAdvertWithoutASavedCounterIsLoggedAndStillRedraws) {
    // The save gets the shipment counter alone, so the search for a FlashSale model finds nothing.
    // The consume call still returns true, and the player gets the redraw despite the missing
    // counter.
    AddFlashSaleCounter(*world.saves->save, false);
    Start();
    const auto before = Units("Flash Sales");
    const Testing::ScopedLogs logs;
    EXPECT_TRUE(controller->RefreshFlashSaleAdConsume());
    EXPECT_EQ(logs.Errors("Ad limit model for FlashSale not found"), 1);
    controller->RewardingFromFlashSaleRefreshAd();
    EXPECT_NE(Units("Flash Sales"), before);
}

TEST_F(ShopControllerTest, AFlashSaleWithFewerCandidatesKeepsWhatItDrew) {
    // Three flagged items within the level range, while Plain3 has no flag, so a sale of six can
    // find three at most. The draw has to stop there without repeating items or failing the start.
    world.items->items = {FlashItem("Tool1", "Tool", 1), FlashItem("Tool2", "Tool", 2),
                          FlashItem("Plant1", "Plant", 1), Item("Plain3", "Plain", 3, 30)};
    MakeController();
    const Testing::ScopedLogs logs;
    Start();
    EXPECT_EQ(Units("Flash Sales").size(), 3u);
    // At least one, because the number of times the draw is attempted is not what this test fixes.
    EXPECT_GE(logs.Warnings("Flash sale: only 3 of 6 items could be drawn"), 1);
}

TEST_F(ShopControllerTest, ARestoredDailySectionLeavesTheFlashSalesRecordsAlone) {
    Start();
    // The flash sale happens to sell an item of the tools catalogue.
    world.shop->GetSection("Flash Sales").GetOrElse(nullptr)->Units()[0] =
        world.factory->CreateShopModelFromItemData(*ItemOf("Tool2"));
    // The swap above changed the live section, so the command hands both lists to the save again:
    // all units, and the flash sale's own. The save then holds two records for Tool2, one per
    // section.
    GameSave::General::Commands::Shop::SaveShopCommand save(world.shop->GetAllShopUnits(),
                                                            world.shop->GetSectionUnits("Flash Sales"));
    world.saves->ModifySave(save, true);

    Restart();

    EXPECT_EQ(ItemIds(Units("Tools")), (std::vector<std::string>{"Tool2", "Cleaning2", "Plant1"}));
    for (const auto& unit : Units("Tools")) {
        // The 3 is the purchase limit that Section gives to sections with a catalogue group. Flash
        // Sales has no group, so this count marks a record as belonging to Tools.
        EXPECT_EQ(unit->itemCount, 3) << "a tools unit, not the flash sale's";
    }
    EXPECT_EQ(Units("Flash Sales")[0]->itemDataName, "Tool2");
}

TEST_F(ShopControllerTest, ASavedRecordIsRestoredIntoOneSectionOnly) {
    // Two daily sections whose catalogues both sell Plant1.
    auto garden = ToolsCatalog();
    garden->SetIdentifier("Garden");
    garden->SetCatalogGroupIdentifier("Garden");
    // Both lists are extended before MakeController, which copies them. Garden sells the same
    // three items as Tools, so each saved item id matches two sections at restore.
    world.catalogs.push_back(garden);
    world.sections.push_back(Section("Garden", 3, true, "Garden"));
    MakeController();
    Start();
    // The first start writes the records and this one restores them; sharing between sections
    // could arise on the restore.
    Restart();

    std::set<const ShopDataVariables*> seen;
    for (const auto& section : world.model->Definition()->Sections()) {
        for (const auto& unit : section->Units()) {
            // Insert reports false for a pointer already in the set, which means that two sections
            // hold the same record and a purchase in one would count in the other.
            EXPECT_TRUE(seen.insert(unit.get()).second) << unit->shopDataName << " in two sections";
        }
    }
    // Equal sizes show that the sections together cover the shop's full unit list, with nothing
    // lost while records were being assigned.
    EXPECT_EQ(seen.size(), world.shop->GetAllShopUnits().size());
}

TEST_F(ShopControllerTest, SectionsOfEqualSortOrderKeepTheirTableOrder) {
    world.sections.clear();
    std::vector<std::string> expected;
    for (int i = 0; i < 24; ++i) {
        // Odd numbers get sort order 1 and even ones 0. With the higher order first and ties in
        // table order, the result is S1, S3 up to S23, then S0, S2 up to S22. An unstable sort
        // could shuffle the twelve equal entries in each half.
        world.sections.push_back(Section("S" + std::to_string(i), i % 2, false));
    }
    for (int i = 1; i < 24; i += 2) {
        expected.push_back("S" + std::to_string(i));
    }
    for (int i = 0; i < 24; i += 2) {
        expected.push_back("S" + std::to_string(i));
    }
    MakeController();
    Start();
    EXPECT_EQ(SectionIds(*world.model->Definition()), expected);
}

TEST_F(ShopControllerTest, RealMoneyPurchasesAreFoundInTheSavedUnitsAndBundles) {
    struct Case {
        const char* name;
        std::function<void(GameSave::PlayerSave&)> arrange;
        bool expected;
    };
    // Returns an arrange function for a save with a single unit. Both values are captured by copy,
    // because the returned function runs after this call has ended; code points to a string
    // literal, which lives as long as the program.
    const auto unit = [](const char* code, int32_t buyTimes) {
        return [code, buyTimes](GameSave::PlayerSave& save) {
            auto shop = std::make_shared<GameSave::ShopSave>();
            auto bought = Testing::Unit("U", code, 1);
            bought->buyTimes = buyTimes;
            shop->SetShopItems({bought});
            save.SetShopSave(shop);
        };
    };
    // A unit counts when its currency is RC and it was bought at least once: RC with 1 does, RC
    // with 0 and SC with 3 do not. A bought bundle counts from either place, the shop sub-save or
    // the dynamic bundles sub-save.
    const std::vector<Case> cases{
        {"no sub-saves", [](GameSave::PlayerSave&) {}, false},
        {"a store unit bought once", unit("RC", 1), true},
        {"a store unit never bought", unit("RC", 0), false},
        {"a coin unit bought", unit("SC", 3), false},
        {"a legacy bundle bought",
         [](GameSave::PlayerSave& save) {
             auto shop = std::make_shared<GameSave::ShopSave>();
             auto bundle = std::make_shared<Bundle::Data::ShopSaveBundle>();
             bundle->SetIsBought(true);
             shop->SetBundles(
                 std::make_shared<GameSave::ShopSave::BundleList>(GameSave::ShopSave::BundleList{bundle}));
             save.SetShopSave(shop);
         },
         true},
        {"a dynamic bundle bought",
         [](GameSave::PlayerSave& save) {
             auto dynamic = std::make_shared<GameSave::DynamicBundlesSave>();
             auto bundle = std::make_shared<DynamicBundles::DynamicBundleSave>();
             bundle->SetIsBought(true);
             dynamic->SetDynamicBundles(std::make_shared<GameSave::DynamicBundlesSave::BundleList>(
                 GameSave::DynamicBundlesSave::BundleList{bundle}));
             save.SetDynamicBundlesSave(dynamic);
         },
         true},
    };
    for (const auto& c : cases) {
        // A new save for each case, so a purchase arranged by one row cannot make the next one
        // true. The controller is not started or rebuilt, so it has to read the current save on
        // each call.
        world.saves->save = std::make_shared<GameSave::PlayerSave>();
        c.arrange(*world.saves->save);
        EXPECT_EQ(controller->HasSuccessfulPurchases(), c.expected) << c.name;
    }
}

TEST_F(ShopControllerTest, PurchasesGoToTheRegisteredExecutor) {
    class Executor final : public IShopController {
    public:
        Platform::Async::Task<ShopPurchaseResult> MakePurchase(std::shared_ptr<ShopDataVariables> unit,
                                                               Platform::Async::CancellationToken) override {
            bought = unit;
            // Deferred differs from the Failure returned when nobody is registered, so seeing it
            // proves that the executor's own answer was passed back.
            return Platform::Async::Task<ShopPurchaseResult>::FromResult(ShopPurchaseResult::Deferred);
        }
        [[nodiscard]] Tarnwick::Common::Option<CatalogConfig> GetShopCatalogForSection(
            const IShopSectionConfig&) const override {
            return {};
        }
        [[nodiscard]] Tarnwick::Common::Option<SectionConfig> GetShopSectionForCatalog(
            const IShopCatalogConfig&) const override {
            return {};
        }
        [[nodiscard]] Tarnwick::Common::Option<SectionConfig> GetShopSectionConfig(
            std::string_view) const override {
            return {};
        }
        std::shared_ptr<ShopDataVariables> bought;
    } executor;
    const auto unit = Testing::Unit("Coins100", "HC", 10);
    {
        const Testing::ScopedLogs logs;
        // With no executor registered, the purchase completes with Failure and one logged error;
        // it neither throws nor hangs.
        EXPECT_EQ(host.PumpUntilComplete(controller->MakePurchase(unit, {})), ShopPurchaseResult::Failure);
        EXPECT_EQ(logs.Errors("No purchase executor"), 1);
    }
    controller->RegisterInstance(&executor);
    EXPECT_EQ(host.PumpUntilComplete(controller->MakePurchase(unit, {})), ShopPurchaseResult::Deferred);
    EXPECT_EQ(executor.bought, unit);
    // The controller was given a plain pointer to a local object. The controller is a fixture
    // member and outlives this test body, so the pointer is cleared before the executor is
    // destroyed.
    controller->RegisterInstance(nullptr);
}

TEST_F(ShopControllerTest, SectionsAndCataloguesAreMatchedByTheirGroup) {
    const auto tools = controller->GetShopSectionConfig("Tools");
    // Asserted because the value is dereferenced below, and GetOrElse(nullptr) on an absent option
    // would give null.
    ASSERT_TRUE(tools.HasValue());
    EXPECT_FALSE(controller->GetShopSectionConfig("tools").HasValue()) << "ids compare exactly";
    const auto catalog = controller->GetShopCatalogForSection(*tools.GetOrElse(nullptr));
    ASSERT_TRUE(catalog.HasValue());
    // The catalogue is called ToolsEarly and the section Tools, so the pair cannot have been found
    // by identifier; the group "Tools", set on both, links them.
    EXPECT_EQ(catalog.GetOrElse(nullptr)->Identifier(), "ToolsEarly");
    // Compares pointers: going from section to catalogue and back must return the same section
    // config object, not an equal copy.
    EXPECT_EQ(controller->GetShopSectionForCatalog(*catalog.GetOrElse(nullptr)).GetOrElse(nullptr),
              tools.GetOrElse(nullptr));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
