#include <gtest/gtest.h>

#include "ShopPurchaseTestSupport.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using namespace Testing;

// The sound and completion recorders are not cleared between the two attempts, so the single entry
// in each also shows that the refused attempt left none.
TEST_F(ShopManagerTest, CoinsShortAskTheFlowOnceAndBuyOnlyWhenItRefills) {
    const auto unit = Priced("Coins100", "SC", 150);
    world.shop.AddSection("Coins", {unit});

    EXPECT_EQ(Run(manager->MakePurchase(unit, {})), Result::NotEnoughResources);
    ASSERT_EQ(flow->asked.size(), 1u);
    // The flow is told the gap and not the price: 150 asked less 100 held is 50.
    EXPECT_EQ(flow->asked[0], (IShopFlowController::MissingResources{{"SC", 50}}));
    EXPECT_TRUE(flow->onlyFocus[0]);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(unit->itemsRemaining, 5);
    EXPECT_EQ(world.shop.saves->commands, 0) << "nothing saved";

    flow->answer = OutOfResources::CoinsRefilledWithGems;
    // Tops up the coins from inside the flow. The manager has to go by the new balance afterwards,
    // since 200 covers 150 and the earlier 100 did not.
    flow->refill = [this] { General().SetCoins(200); };
    // Cleared so that the list checked below holds the second attempt's commands alone.
    world.shop.saves->kinds.clear();
    EXPECT_EQ(Run(manager->MakePurchase(unit, {})), Result::Success);
    EXPECT_EQ(Coins(), 200 - 150 + 100) << "paid, then the pack's coins";
    EXPECT_EQ(Gems(), 32);
    // AddCoinsCommand is expected twice because the payment and the pack's coins are separate
    // commands, not one net change of -50.
    EXPECT_EQ(world.shop.saves->kinds,
              (std::vector<std::type_index>{typeid(GameSave::General::Commands::AddCoinsCommand),
                                            typeid(GameSave::General::Commands::AddCoinsCommand),
                                            typeid(GameSave::General::Commands::AddGemsCommand),
                                            typeid(GameSave::General::Commands::AddEnergyCommand),
                                            typeid(GameSave::General::Commands::Shop::SaveShopCommand)}))
        << "payment, then coins, gems and energy in that order, then the shop saved";
    EXPECT_EQ(sounds, std::vector<Sound>{Sound::BuyItemWithCoinsOrGems});
    EXPECT_EQ(unit->itemsRemaining, 4);
    EXPECT_EQ(unit->buyTimes, 1);
    EXPECT_EQ(completed, (std::vector<ShopManager::PurchaseCompleteArgs>{{"Coins100", "Coins"}}));
    // Stops the test when nothing was recorded, since back() needs a container that is not empty.
    ASSERT_FALSE(world.transactions->events.empty());
    EXPECT_EQ(world.transactions->events.back()->CurrencyType(), "SC");
}

// A price of 70 gems with 30 held leaves 40 missing. VirtualCurrency gives an empty code with
// amount 0, so the flow is still asked but has no resource to name.
TEST_F(ShopManagerTest, ShortfallsNameTheirCurrencyOrNone) {
    struct Case {
        const char* code;
        float cost;
        IShopFlowController::MissingResources expected;
    };
    const std::vector<Case> cases{{"HC", 70, {{"HC", 40}}}, {"VirtualCurrency", 5, {{"", 0}}}};
    for (const auto& c : cases) {
        // The recorder gathers calls across the cases, so it is emptied to keep index 0 about the
        // current one.
        flow->asked.clear();
        const auto unit = Priced(std::string("U") + c.code, c.code, c.cost);
        world.shop.AddSection(std::string("S") + c.code, {unit});
        EXPECT_EQ(Run(manager->MakePurchase(unit, {})), Result::NotEnoughResources) << c.code;
        ASSERT_EQ(flow->asked.size(), 1u) << c.code;
        EXPECT_EQ(flow->asked[0], c.expected) << c.code;
    }
    EXPECT_EQ(Gems(), 30);
}

// A price of 0 goes straight to the grant: 100 coins held plus 100 from the pack make 200.
TEST_F(ShopManagerTest, AFreeUnitAsksNothingAndPaysNothing) {
    const auto unit = Priced("Coins100", "SC", 0);
    world.shop.AddSection("Coins", {unit});
    EXPECT_EQ(Run(manager->MakePurchase(unit, {})), Result::Success);
    EXPECT_TRUE(flow->asked.empty());
    EXPECT_EQ(Coins(), 200) << "only the pack's coins";
}

// Both units share a name and an item, so a lookup by name would mix them up. Price, buy count and
// section name all have to follow the object that was handed in.
TEST_F(ShopManagerTest, EachUnitIsChargedItsOwnWholePriceAndCounted) {
    // The same item in the flash sale and a catalogue section, at different prices.
    const auto flash = Priced("Tool2", "SC", 12.6F, "Tool2");
    const auto tools = Priced("Tool2", "SC", 40, "Tool2");
    world.shop.AddSection("Tools", {tools});
    world.shop.AddSection("Flash Sales", {flash});

    EXPECT_EQ(Run(manager->Buy(flash, {})), Result::Success);
    // 12.6 is charged as 13, which leaves 87, and the second purchase goes on from there down to
    // 47.
    EXPECT_EQ(Coins(), 100 - 13) << "the flash price, rounded once";
    EXPECT_EQ(flash->buyTimes, 1);
    EXPECT_EQ(tools->buyTimes, 0);
    EXPECT_EQ(Run(manager->Buy(tools, {})), Result::Success);
    EXPECT_EQ(Coins(), 87 - 40);
    EXPECT_EQ(completed,
              (std::vector<ShopManager::PurchaseCompleteArgs>{{"Tool2", "Flash Sales"}, {"Tool2", "Tools"}}));
}

// The unit handed in equals the one in the section by name, currency and price but is another
// object, so membership goes by identity. The 100 coins would cover the price of 10, so the
// balance shows that the refusal came first.
TEST_F(ShopManagerTest, AUnitNoSectionHoldsIsRefusedBeforePayment) {
    world.shop.AddSection("Coins", {Priced("Coins100", "SC", 10)});
    const Testing::ScopedLogs logs;
    EXPECT_EQ(Run(manager->MakePurchase(Priced("Coins100", "SC", 10), {})), Result::Failure);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(logs.Errors("No shop section holds the unit Coins100"), 1);
}

// The first purchase is 50 coins short and stays suspended in the flow, which gives the test a
// fixed moment to start the second.
TEST_F(ShopManagerTest, APurchaseWhileAnotherRunsIsRefused) {
    const auto unit = Priced("Coins100", "SC", 150);
    world.shop.AddSection("Coins", {unit});
    Platform::Async::TaskCompletionSource<OutOfResources> held;
    // Hands out the task of a completion source the test owns, so the purchase waits until the
    // test sets a result.
    class HoldingFlow final : public Quillmoor::Testing::ShopFlowStub {
    public:
        explicit HoldingFlow(Platform::Async::TaskCompletionSource<OutOfResources>& wait) : wait_(wait) {}
        Platform::Async::Task<OutOfResources> ShowOutOfResourcesFlow(
            MissingResources, bool, Platform::Async::CancellationToken) override {
            return wait_.GetTask();
        }

    private:
        Platform::Async::TaskCompletionSource<OutOfResources>& wait_;
    };
    // The manager takes its flow through Setup, so it is set up again with the holding flow before
    // anything is bought.
    manager->Setup(bundles, world.shop.saves, world.shop.itemSettings, provider, world.iap, world.shop.config,
                   std::make_shared<PlayerResources::NativePlayerRewardManager>(provider), world.shop.shop,
                   shopController, world.container->Resolve<Platform::Di::SignalBus>(), world.transactions,
                   world.container->Resolve<Transaction::ITransactionEventFactory>(),
                   std::make_shared<HoldingFlow>(held), std::make_shared<ShopAnalyticsController>(analytics),
                   screens, blocks, world.dynamicBundles, world.rewards, bundles, writer, nullptr,
                   Platform::Di::NonOwning<PlayerResources::IResourceManager>(resources));
    auto first = manager->MakePurchase(unit, {});
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(Run(manager->MakePurchase(unit, {})), Result::Failure) << "a double tap";
    // The coins have to be raised before the result is set, because the purchase resumes on that
    // result and pays from the balance it finds: 500 - 150 + 100 is 450.
    General().SetCoins(500);
    held.TrySetResult(OutOfResources::CoinsRefilledWithGems);
    EXPECT_EQ(Run(first), Result::Success);
    EXPECT_EQ(Coins(), 500 - 150 + 100) << "paid once";
}

TEST_F(ShopManagerTest, PurchasesThroughTheShopControllerRunHere) {
    const auto unit = Priced("Coins100", "HC", 10);
    world.shop.AddSection("Coins", {unit});
    EXPECT_EQ(Run(shopController->MakePurchase(unit, {})), Result::Success);
    EXPECT_EQ(Gems(), 30 - 10 + 2);
    EXPECT_EQ(completed.size(), 1u);
}

// The purchase is looked at midway, when the popup appears, to show that both the result and the
// screen block outlast the store's answer.
TEST_F(ShopManagerTest, AFailedStorePurchaseShowsItsReasonAfterwardsAndReleasesTheBlock) {
    const auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    world.Queue("cancel");
    auto purchase = manager->MakePurchase(unit, {});
    world.RunUntil([&] { return !screens->shown.empty(); });
    EXPECT_EQ(screens->FailureTerm(), "IAP/Errors/UserCancelled");
    EXPECT_FALSE(purchase.IsCompleted()) << "the result waits for the popup";
    EXPECT_EQ(blocks->HeldLabels().size(), 1u);
    EXPECT_EQ(Run(std::move(purchase)), Result::Failure);
    EXPECT_TRUE(blocks->HeldLabels().empty());
    // A store purchase reports its start and then its outcome, so a cancelled one leaves two
    // events although nothing is counted or granted.
    const auto events = PurchaseEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->Action(), "start");
    EXPECT_EQ(events[1]->Action(), "fail");
    EXPECT_EQ(events[1]->FailReason(), Text("UserCancelled"));
    EXPECT_EQ(events[1]->ProductValue(), "$0.99");
    EXPECT_EQ(unit->buyTimes, 0);
    EXPECT_TRUE(world.rewards->applied.empty());
}

// The manager must not grant this unit as it grants currency units, or a second entry would stand
// beside the store's.
TEST_F(ShopManagerTest, ABoughtStoreUnitIsCountedButGrantedOnlyByTheStore) {
    const auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    EXPECT_EQ(Run(manager->MakePurchase(unit, {})), Result::Success);
    EXPECT_EQ(PurchaseEvents().back()->Action(), "success");
    EXPECT_EQ(sounds, std::vector<Sound>{Sound::PurchaseRealMoneyPack});
    EXPECT_EQ(world.rewards->applied.size(), 1u) << "the store's one grant";
    EXPECT_EQ(unit->buyTimes, 1);
    EXPECT_EQ(completed, (std::vector<ShopManager::PurchaseCompleteArgs>{{"Gems50", "Gems"}}));
    EXPECT_TRUE(blocks->HeldLabels().empty());
}

// A deferred purchase is neither counted nor announced until the store completes it, which happens
// here without another call to the manager.
TEST_F(ShopManagerTest, ADeferredStorePurchaseIsCountedOnceWhenTheStoreCompletesIt) {
    const auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    world.Queue("defer");
    EXPECT_EQ(Run(manager->MakePurchase(unit, {})), Result::Deferred);
    EXPECT_EQ(unit->buyTimes, 0);
    EXPECT_EQ(unit->itemsRemaining, 0);
    EXPECT_TRUE(completed.empty());

    ASSERT_TRUE(world.localStore->CompleteOldestDeferred());
    world.RunUntil([&] { return !completed.empty(); });
    // Runs on after the first completion so that a duplicate count would have time to show.
    world.Run(30);
    EXPECT_EQ(unit->buyTimes, 1);
    EXPECT_EQ(unit->itemsRemaining, -1) << "unlimited units count below zero";
    EXPECT_EQ(completed.size(), 1u);
    const auto events = PurchaseEvents();
    EXPECT_EQ(events.back()->Context(), ShopManager::DeferredPurchaseContext);
    EXPECT_EQ(events.back()->Action(), "success");
}

TEST_F(ShopManagerTest, ABundleUnitIsMarkedBoughtAndGrantedOnlyWhenPaidInGems) {
    auto storeBundle = world.SellGems({{"Spring", "gems_50"}})[0];
    storeBundle->bundleId = std::string("spring");
    auto gemBundle = Priced("Spring", "HC", 20);
    gemBundle->bundleId = std::string("spring");
    // Starts again from no sections, so the bundle category is the only place where either unit
    // can be found.
    world.shop.model->Definition()->Sections().clear();
    world.shop.AddSection(ShopManager::bundleCategoryName, {storeBundle, gemBundle});

    EXPECT_EQ(Run(manager->MakePurchase(storeBundle, {})), Result::Success);
    EXPECT_EQ(bundles->boughtIds, std::vector<std::string>{"spring"});
    const auto grantsAfterStore = world.rewards->applied.size();

    // Cleared so that the order check below sees the gem purchase's steps and not the store
    // purchase's.
    world.timeline->clear();
    EXPECT_EQ(Run(manager->MakePurchase(gemBundle, {})), Result::Success);
    EXPECT_EQ(world.rewards->applied.size(), grantsAfterStore + 1);
    EXPECT_EQ(world.rewards->applied.back().at(0).ItemData, "Plant2") << "the bundle's contents";
    EXPECT_EQ(bundles->boughtIds, (std::vector<std::string>{"spring", "spring"}));
    const auto& steps = *world.timeline;
    const auto rewarded = std::find(steps.begin(), steps.end(), "rewards purchase");
    const auto marked = std::find(steps.begin(), steps.end(), "bundle bought");
    // A missing step fails too: without "bundle bought" marked is end(), and without "rewards
    // purchase" rewarded is end() and cannot come before marked.
    EXPECT_TRUE(rewarded < marked && marked != steps.end()) << "granted, then marked bought";
}

// The attempt ends before a start event is reported, so the popup is its only trace.
TEST_F(ShopManagerTest, BuyingAStoreUnitTheStoreDoesNotKnowSaysTheServerIsUnreachable) {
    auto unit = world.SellGems({{"Gems50", "gems_500"}})[0];
    EXPECT_EQ(Run(manager->Buy(unit, {})), Result::Failure);
    ASSERT_EQ(screens->shown.size(), 1u);
    EXPECT_EQ(screens->FailureTerm(), "IAP/Errors/ServerDisconnected");
    EXPECT_TRUE(PurchaseEvents().empty());
}

// The cast to 42 reaches the fallback, which no named reason here does. The lookup is static and
// needs no manager or fixture.
TEST(ShopManagerTerms, EachStoreReasonHasItsTermAndAnUnnamedOneTheServerTerm) {
    using Reason = ShopManager::Reason;
    EXPECT_EQ(ShopManager::GetPurchaseFailureErrorTextID(Reason::UserCancelled), "IAP/Errors/UserCancelled");
    EXPECT_EQ(ShopManager::GetPurchaseFailureErrorTextID(Reason::PurchasingUnavailable),
              "IAP/Errors/PurchasingUnavailable");
    EXPECT_EQ(ShopManager::GetPurchaseFailureErrorTextID(Reason::Unknown), "IAP/Errors/Unknown");
    EXPECT_EQ(ShopManager::GetPurchaseFailureErrorTextID(static_cast<Reason>(42)),
              "IAP/Errors/ServerDisconnected");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
