/*
 * Runs the shop's screen flows from start to finish: opening the shop, the product popup, ad
 * purchases, running out of resources and the collect screen. No real UI is involved. The flow
 * controller sends its screens to a recorder, whose onShow hook lets a test answer a screen the
 * moment it is shown, or leave it open and finish it later through its handle. Tests then pump the
 * world until the flow's task completes and check the result, the screens shown, the analytics
 * events, the focus signals and the save. Ads and the coin offer are scripted fakes shared with
 * the controller, so a test can change their behaviour between calls.
 */
#include <gtest/gtest.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Quillmoor/Advertisement/AdConfig.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/GameSave/ShopSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/PlayerResources/INotEnoughCoinsController.h"
#include "Quillmoor/Shop/IProductUIActionAnalyticsEvent.h"
#include "Quillmoor/Shop/IShopUIActionAnalyticsEvent.h"
#include "Quillmoor/Shop/ShopFlowController.h"
#include "Quillmoor/Shop/ShopFocusCategorySignal.h"
#include "Quillmoor/Shop/UI/OutOfResourcesUIHandle.h"
#include "Quillmoor/Shop/UI/ShopCollectPurchaseUIHandle.h"
#include "Quillmoor/Shop/UI/ShopPurchaseCreatorUIHandle.h"
#include "Quillmoor/Shop/UI/ShopUIHandle.h"
#include "ShopPurchaseTestSupport.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using namespace Testing;
using Request = Tarnwick::UI::IUIRootController::ShowUIRequest;

// Stands in for the coin offer. It answers at once with a finished task and notes the missing
// amount, so a test can check both that the offer was made and for how much.
class FakeCoinOffer final : public PlayerResources::INotEnoughCoinsController {
public:
    Platform::Async::Task<OutOfResources> ShowNotEnoughCoins(Platform::Async::CancellationToken,
                                                             int32_t missing) override {
        asked.push_back(missing);
        return Platform::Async::Task<OutOfResources>::FromResult(answer);
    }
    Platform::Async::Task<PlayerResources::CoinsConversionResult> ShowNotEnoughCoinsWithDeferredConversion(
        Platform::Async::CancellationToken, int32_t missing) override {
        // Leaves asked untouched, so a flow that took this path would fail the check on the
        // recorded amounts.
        return Platform::Async::Task<PlayerResources::CoinsConversionResult>::FromResult({false, 0, missing});
    }
    void HandleConversion(const PlayerResources::CoinsConversionResult&) override {}
    std::vector<int32_t> asked;
    OutOfResources answer = OutOfResources::CoinsRefilledWithGems;
};

// Rewarded ads as the test scripts them: loaded or not, rewarding or not, failing to show or not.
class ScriptedAds final : public Advertisement::IAdvertisementController {
public:
    void PreloadAllRewardedAds() override {}
    void Initialize() override {}
    [[nodiscard]] bool IsRewardedAdLoaded(std::string_view) const override { return loaded; }
    // The placement is recorded first, so even an ad that fails to show leaves an entry. Failure
    // is checked before the reward, so fails wins when both flags are set. An ad closed early
    // still ends in a completed task; the only sign that it earned nothing is that onUserRewarded
    // was not called.
    Platform::Async::Task<> ShowRewardedAd(std::string placement, Platform::Async::CancellationToken,
                                           std::function<void()> onUserRewarded) override {
        shown.push_back(placement);
        if (fails) {
            return Platform::Async::Task<>::FromException(
                std::make_exception_ptr(Platform::Async::OperationCanceledException()));
        }
        if (rewards) {
            onUserRewarded();
        }
        return Platform::Async::Task<>::CompletedTask();
    }
    bool loaded = true;
    bool rewards = true;
    bool fails = false;
    std::vector<std::string> shown;
};

// Adds a ShopFlowController to the shop manager setup and keeps hold of the fakes behind it, so
// each test can script them before or during a flow.
class ShopFlowTest : public ShopManagerTest {
protected:
    std::shared_ptr<FakeCoinOffer> coinOffer = std::make_shared<FakeCoinOffer>();
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ShopFlowController> shopFlow;
    std::vector<Text> focused;
    // Declared after focused and so destroyed before it, because the subscribed callback writes to
    // that list.
    Platform::Subscription focusWatch;

    void SetUp() override {
        // A toolbox sold for an ad, and packs for the collect screen.
        ShopData adBox = Testing::Row("AdBox", "Tools");
        adBox.SetAdIdentifier("ShopAdBox");
        ShopData bigCoins = Testing::Row("Coins250", "Coins");
        bigCoins.SetIncludesCoins(250);
        ShopData pack = Testing::Row("Pack", "Bundles");
        pack.SetBundleSettingsId("pack");
        // The row named Nothing sets no contents at all; the collect screen test uses it for a
        // purchase with nothing to show.
        for (const auto& row : {adBox, bigCoins, pack, Testing::Row("Nothing", "Coins")}) {
            world.shop.rows.push_back(row);
        }
        auto adConfig = std::make_shared<Advertisement::AdConfig>();
        // The identifier matches the AdBox row's ad identifier, which is how the unit finds its
        // ad. The placement name differs on purpose from it, so the ad test can tell which of the
        // two reaches the ad controller.
        adConfig->SetIdentifier("ShopAdBox");
        adConfig->SetIsEnabled(true);
        adConfig->SetPlacementName("shop_box");
        world.shop.adConfigs = std::vector<std::shared_ptr<const Advertisement::IAdConfig>>{adConfig};
        auto generator = Testing::Item("ToolBox1", "ToolBox", 1);
        // The spawner flag makes ToolBox1 a generator, and the product popup picks its screen by
        // that.
        generator->SetIsSpawner(true);
        world.shop.items->items.push_back(generator);
        // The rows, ad config and generator above are added to the world before the base setup
        // runs, so they are in place for whatever it builds. The steps below need what it has
        // created, such as the container and the bundles.
        ShopManagerTest::SetUp();
        // Two item entries and 100 coins; the collect screen test expects exactly these figures
        // for the Pack unit.
        world.dynamicBundles->offers["pack"] = Quillmoor::Testing::FakeDynamicBundles::Offer(
            {{"Plant1", 2, Kind::Item}, {"Tool2", 1, Kind::Item}}, 100, 0);

        // The controller below is given this same bus from the container, so each focus signal it
        // sends ends up in focused, in order.
        auto& bus = *world.container->Resolve<Platform::Di::SignalBus>();
        bus.DeclareSignal<ShopFocusCategorySignal>();
        focusWatch = bus.Subscribe<ShopFocusCategorySignal>(
            [this](const ShopFocusCategorySignal& s) { focused.push_back(s.CategoryName()); });
        // Haptics, audio and the section filter are null, so every flow tested here has to work
        // without them. The bundles object serves two roles, as bundles and as bundleViews.
        shopFlow = std::make_shared<ShopFlowController>(ShopFlowController::Services{
            .analytics = std::make_shared<ShopAnalyticsController>(analytics),
            .bundles = bundles,
            .dynamicBundles = world.dynamicBundles,
            .shopController = shopController,
            .shop = world.shop.shop,
            .saves = world.shop.saves,
            .uiRoots = screens,
            .time = world.shop.time,
            .uiBlocks = blocks,
            .signalBus = world.container->Resolve<Platform::Di::SignalBus>(),
            .container = world.container,
            .itemSettings = world.shop.itemSettings,
            .haptics = nullptr,
            .audio = nullptr,
            .ads = ads,
            .notEnoughCoins = coinOffer,
            .sectionFilter = nullptr,
            .bundleViews = bundles,
        });
    }

    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<const T>> Events() const {
        return analytics->EventsOf<T>();
    }
    // Pumps the world until the task is done and returns its result. The flow must be able to
    // finish without further input, so any screen it waits for has to be answered beforehand or
    // through onShow. A task kept in a variable has to be moved in, as the parameter is taken by
    // value.
    template <class T>
    T Await(Platform::Async::Task<T> task) {
        world.RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }
    void Await(Platform::Async::Task<> task) {
        world.RunUntil([&] { return task.IsCompleted(); });
        task.Result();
    }
    // Answers every screen of that root with `result` as it is shown.
    template <class TResult>
    void AnswerAll(std::string name, TResult result) {
        // Installs a new onShow hook, so a second call replaces the first rather than adding to
        // it. Screens with another name get no answer and stay open. Name and result are captured
        // by value because the hook outlives this call.
        screens->onShow = [name, result](Request& request) {
            if (request.rootTypeName == name) {
                RecordingUIRoots::Answer(request, result);
            }
        };
    }
    // Finds the oldest recorded screen of that name, or null if none was shown. The pointer leads
    // into the recorder's list, so it must not be used after the list is cleared; tests that loop
    // over cases clear the list first so that an earlier case's screen is not found.
    [[nodiscard]] Request* Shown(std::string_view name) {
        for (auto& request : screens->shown) {
            if (request.rootTypeName == name) {
                return &request;
            }
        }
        return nullptr;
    }
};

TEST_F(ShopFlowTest, TheContextNamesTheOpenFlowsNewestFirstAndTheShopIsMarkedSeen) {
    EXPECT_EQ(shopFlow->GetPurchaseContext(), "");
    const auto unit = Priced("Coins100", "HC", 10);
    world.shop.AddSection("Coins", {unit});
    std::string duringPopup;
    screens->onShow = [&](Request& request) {
        if (request.rootTypeName == "ShopPurchaseUIRoot") {
            // Read while the popup is open inside the open shop, since the context changes as
            // flows start and end. The product flow began last and so comes first, followed by the
            // source the shop was opened from.
            duringPopup = shopFlow->GetPurchaseContext();
            RecordingUIRoots::Answer(request, ShopPurchaseUIResult::CANCEL);
        }
    };
    // Not awaited: the hook gives the shop screen no answer, so the shop stays open behind the
    // product popup until it is answered further down.
    auto shop = shopFlow->ShowShop(Text("Gems"), ShopNavigationSource::GemsHUD, {});
    EXPECT_TRUE(shopFlow->IsShopOpen());
    // The save is already marked while the shop is still open, so the mark does not depend on how
    // the visit ends.
    EXPECT_TRUE(world.shop.saves->save->ShopSave().GetOrElse(nullptr)->HasSeenShopTheFirstTime());
    EXPECT_FALSE(Await(shopFlow->ShowProductUI(unit, {})));
    EXPECT_EQ(duringPopup, "ProductUI/GemsHUD");
    const auto products = Events<IProductUIActionAnalyticsEvent>();
    // One event for opening the popup and one for closing it. Cancelling counts as a close, and
    // the product and category come from the unit and its section.
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0]->Context(), "ProductUI/GemsHUD");
    EXPECT_EQ(products[1]->Action(), "close");
    EXPECT_EQ(products[1]->ProductId(), "Coins100");
    EXPECT_EQ(products[1]->Category(), "Coins");

    int closed = 0;
    const auto watch = shopFlow->ShopClosed().Subscribe([&] { ++closed; });
    RecordingUIRoots::Answer(*Shown("ShopUIRoot"), ShopUIResult());
    Await(std::move(shop));
    EXPECT_EQ(closed, 1);
    const auto shopEvents = Events<IShopUIActionAnalyticsEvent>();
    ASSERT_EQ(shopEvents.size(), 2u);
    // The opening and the closing event must agree on source and category, even though a product
    // popup came and went between them.
    for (const auto& event : shopEvents) {
        EXPECT_EQ(event->Context(), "GemsHUD");
        EXPECT_EQ(event->Category(), Text("Gems"));
    }
    EXPECT_FALSE(shopFlow->IsShopOpen());
    EXPECT_EQ(shopFlow->GetPurchaseContext(), "");
}

TEST_F(ShopFlowTest, AShopThatEndsWithAPurchaseClosesThenCollectsThenFinishes) {
    const auto unit = Priced("Coins250", "HC", 5);
    world.shop.AddSection("Coins", {unit});
    std::vector<std::string> steps;
    const auto watch = shopFlow->ShopClosed().Subscribe([&] { steps.push_back("closed"); });
    screens->onShow = [&](Request& request) {
        steps.push_back(std::string(request.rootTypeName));
        if (request.rootTypeName == "ShopUIRoot") {
            // Sets only the result and leaves the handle incomplete. The flow can then go on to
            // the purchase while the shop screen itself has not ended, which is what lets the
            // checks below tell the stages apart.
            dynamic_cast<Tarnwick::UI::IUIHandleWithResult<ShopUIResult>&>(*request.handle)
                .SetResult(ShopUIResult(unit));
        }
    };
    auto shop = shopFlow->ShowShop({}, ShopNavigationSource::ShopButton, {});
    world.Run(3);
    // ShopClosed fires between the two screens, so listeners hear of the close before the collect
    // screen appears rather than after it.
    EXPECT_EQ(steps, (std::vector<std::string>{"ShopUIRoot", "closed", "ShopCollectPurchaseUIRoot"}));
    EXPECT_EQ(Events<IShopUIActionAnalyticsEvent>().size(), 2u)
        << "the close event before the collect screen";
    EXPECT_FALSE(shop.IsCompleted()) << "the collect screen is awaited";
    // Finishing the collect screen is not enough: the task must also wait for the shop screen's
    // own handle, completed a few lines below.
    Shown("ShopCollectPurchaseUIRoot")->handle->SetComplete();
    world.Run(3);
    EXPECT_FALSE(shop.IsCompleted()) << "then the shop screen's own end";
    Shown("ShopUIRoot")->handle->SetComplete();
    Await(std::move(shop));
}

TEST_F(ShopFlowTest, ACancelledShopScreenLeavesNoTrace) {
    Platform::Async::CancellationTokenSource cts;
    int closed = 0;
    const auto watch = shopFlow->ShopClosed().Subscribe([&] { ++closed; });
    auto shop = shopFlow->ShowShop({}, ShopNavigationSource::ShopButton, cts.Token());
    Shown("ShopUIRoot")->handle->Cancel();
    // Pumps until the task ends instead of using Await, which would go on to ask a cancelled task
    // for its result.
    world.RunUntil([&] { return shop.IsCompleted(); });
    EXPECT_FALSE(shop.IsCompletedSuccessfully());
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(shopFlow->IsShopOpen());
    EXPECT_EQ(shopFlow->GetPurchaseContext(), "");
    // The opening event was sent before the cancel and remains. Apart from that, the flow must
    // clear its open state and context on this path too, or later purchases would carry a stale
    // context.
    EXPECT_EQ(Events<IShopUIActionAnalyticsEvent>().size(), 1u) << "no close event";
}

TEST_F(ShopFlowTest, AShortfallLeadsToTheCoinOfferTheScreenOrTheShop) {
    struct Case {
        const char* name;
        IShopFlowController::MissingResources missing;
        bool focusOnly;
        // A null answer belongs to the case in which the out-of-resources screen is not shown at
        // all, so there is nothing to answer.
        const OutOfResourcesUIResult* answer;
        OutOfResources expected;
        std::vector<Text> focus;
        bool shopOpened;
        bool screenShown;
    };
    // The first case lacks both coins and energy, yet the coin offer alone settles it and no
    // screen follows. For 40 missing gems, focusOnly decides what GO_TO_SHOP does: true sends a
    // focus signal for Gems, false opens a new shop there. A list holding one empty Text means a
    // signal was sent without a category, while an empty list means no signal at all. Going to the
    // shop still returns StillNotEnoughCoins, as nothing has been refilled by then.
    const std::vector<Case> cases{
        {"coins first",
         {{"SC", 30}, {"EN", 5}},
         true,
         nullptr,
         OutOfResources::CoinsRefilledWithGems,
         {},
         false,
         false},
        {"gems to the open shop",
         {{"HC", 40}},
         true,
         OutOfResourcesUIResult::GO_TO_SHOP,
         OutOfResources::StillNotEnoughCoins,
         {Text("Gems")},
         false,
         true},
        {"gems to a new shop",
         {{"HC", 40}},
         false,
         OutOfResourcesUIResult::GO_TO_SHOP,
         OutOfResources::StillNotEnoughCoins,
         {},
         true,
         true},
        {"a generic resource",
         {{"RES_BingoBalls", 2}},
         true,
         OutOfResourcesUIResult::GO_TO_SHOP,
         OutOfResources::StillNotEnoughCoins,
         {Text()},
         false,
         true},
        {"closed",
         {{"HC", 40}},
         false,
         OutOfResourcesUIResult::CLOSE,
         OutOfResources::StillNotEnoughCoins,
         {},
         false,
         true},
    };
    for (const auto& c : cases) {
        // The recorders are shared by all cases and are cleared here. The analytics events are
        // not, which is why the check on the context looks at the last one.
        screens->shown.clear();
        focused.clear();
        coinOffer->asked.clear();
        const auto answer = c.answer;
        screens->onShow = [answer](Request& request) {
            if (request.rootTypeName == "OutOfResourcesUIRoot") {
                RecordingUIRoots::Answer(request, answer);
            } else if (request.rootTypeName == "ShopUIRoot") {
                RecordingUIRoots::Answer(request, ShopUIResult());
            }
        };
        EXPECT_EQ(Await(shopFlow->ShowOutOfResourcesFlow(c.missing, c.focusOnly, {})), c.expected) << c.name;
        EXPECT_EQ(focused, c.focus) << c.name;
        EXPECT_EQ(Shown("ShopUIRoot") != nullptr, c.shopOpened) << c.name;
        EXPECT_EQ(Shown("OutOfResourcesUIRoot") != nullptr, c.screenShown) << c.name;
        if (std::string(c.name) == "coins first") {
            // Only the 30 missing coins are passed to the offer; the 5 missing energy are not part
            // of the amount.
            EXPECT_EQ(coinOffer->asked, std::vector<int32_t>{30});
        }
        if (c.shopOpened) {
            const auto& handle = dynamic_cast<const ShopUIHandle&>(*Shown("ShopUIRoot")->handle);
            EXPECT_EQ(handle.TargetSection, Text("Gems"));
            EXPECT_EQ(Events<IShopUIActionAnalyticsEvent>().back()->Context(), "OutOfResourcesPopup");
        }
    }
}

// With an empty list there is nothing to offer, so the flow logs one error and returns the result
// that promises no refill. Callers still get an answer and not a failed task.
TEST_F(ShopFlowTest, AnEmptyShortfallIsAnErrorAndRefillsNothing) {
    const Testing::ScopedLogs logs;
    EXPECT_EQ(Await(shopFlow->ShowOutOfResourcesFlow({}, true, {})), OutOfResources::StillNotEnoughCoins);
    EXPECT_EQ(logs.Errors("Attempt to show out of resource flow with no missing resources."), 1);
}

TEST_F(ShopFlowTest, AProductPopupFitsItsItemAndBuysOnlyOnPurchase) {
    // The last argument names the unit's item. ToolBox1 is the generator from the setup,
    // NoSuchItem is in no item list, and coins names no item. Only the first gets the creator
    // popup; the unknown item falls back to the plain one without failing.
    const auto box = Priced("ToolBox1", "HC", 10, "ToolBox1");
    const auto mystery = Priced("Mystery", "HC", 10, "NoSuchItem");
    const auto coins = Priced("Coins100", "HC", 10);
    world.shop.AddSection("Coins", {box, mystery, coins});
    AnswerAll("ShopPurchaseCreatorUIRoot", ShopPurchaseUIResult::CANCEL);
    EXPECT_FALSE(Await(shopFlow->ShowProductUI(box, {})));
    EXPECT_NE(Shown("ShopPurchaseCreatorUIRoot"), nullptr) << "a generator's popup";

    AnswerAll("ShopPurchaseUIRoot", ShopPurchaseUIResult::CANCEL);
    EXPECT_FALSE(Await(shopFlow->ShowProductUI(mystery, {})));
    EXPECT_NE(Shown("ShopPurchaseUIRoot"), nullptr) << "an unknown item's is the plain one";
    EXPECT_EQ(Events<IProductUIActionAnalyticsEvent>().back()->Action(), "close");

    AnswerAll("ShopPurchaseUIRoot", ShopPurchaseUIResult::PURCHASE);
    EXPECT_TRUE(Await(shopFlow->ShowProductUI(coins, {})));
    // The balance ends at 22: 30 at the start, less the price of 10, plus 2 credited along the
    // way.
    EXPECT_EQ(Gems(), 30 - 10 + 2) << "bought";
    // With 3 gems against a price of 10 the popup is still answered with PURCHASE, so the false
    // below comes from the failed payment and not from a cancel.
    General().SetGems(3);
    EXPECT_FALSE(Await(shopFlow->ShowProductUI(coins, {}))) << "a purchase that cannot be paid answers false";
}

TEST_F(ShopFlowTest, AnAdPurchaseBuysOnlyAfterTheRewardAndSaysWhenThereIsNoAd) {
    // The price is 0 coins; the AdBox row's ad identifier is what makes this an ad purchase. The
    // unit holds ToolBox1, so its popup is the creator one.
    const auto box = Priced("AdBox", "SC", 0, "ToolBox1");
    world.shop.AddSection("Tools", {box});
    struct Case {
        const char* name;
        bool loaded, rewards, fails;
        bool bought;
        bool failurePopup;
    };
    // The first two cases leave rewards on, yet nothing is bought, because no ad gets as far as
    // the reward. An ad closed early buys nothing either, but it brings no failure popup: an ad
    // was there and the player left it.
    const std::vector<Case> cases{{"not loaded", false, true, false, false, true},
                                  {"fails to show", true, true, true, false, true},
                                  {"closed early", true, false, false, false, false},
                                  {"rewarded", true, true, false, true, false}};
    for (const auto& c : cases) {
        screens->shown.clear();
        ads->loaded = c.loaded;
        ads->rewards = c.rewards;
        ads->fails = c.fails;
        screens->onShow = [](Request& request) {
            if (request.rootTypeName == "ShopPurchaseCreatorUIRoot") {
                RecordingUIRoots::Answer(request, ShopPurchaseUIResult::PURCHASE);
            } else if (request.rootTypeName == "ShopAdFailedUIRoot") {
                request.handle->SetComplete();
            }
        };
        // The same unit goes through all four cases and keeps its count, so each case compares the
        // difference and not the total.
        const auto boughtBefore = box->buyTimes;
        EXPECT_EQ(Await(shopFlow->ShowProductUI(box, {})), c.bought) << c.name;
        EXPECT_EQ(box->buyTimes - boughtBefore, c.bought ? 1 : 0) << c.name;
        EXPECT_EQ(Shown("ShopAdFailedUIRoot") != nullptr, c.failurePopup) << c.name;
        // Whatever block the flow puts on the UI during the ad must be released on every path,
        // failures included, or the player could no longer use the screen.
        EXPECT_TRUE(blocks->HeldLabels().empty()) << c.name;
    }
    // The ad is requested by the placement name from the config, shop_box, and not by the
    // identifier ShopAdBox that the row carries.
    EXPECT_EQ(ads->shown.front(), "shop_box");
}

TEST_F(ShopFlowTest, TheCollectScreenCountsFromTheBalanceBeforeThePurchase) {
    struct Case {
        const char* unit;
        int32_t coinsSaved;
        int32_t before, collected;
        std::size_t items;
    };
    // The saved balance already includes the purchase, so the screen has to subtract: 1000 - 250 =
    // 750 and 500 - 100 = 400. Pack counts 2 items because entries are counted, not pieces; two
    // Plant1 and one Tool2 would otherwise make 3.
    const std::vector<Case> cases{{"Coins250", 1000, 750, 250, 0}, {"Pack", 500, 400, 100, 2}};
    for (const auto& c : cases) {
        screens->shown.clear();
        General().SetCoins(c.coinsSaved);
        // The task is kept and not awaited yet, since the flow waits for the screen to close and
        // the handle's figures have to be read first.
        auto collecting = shopFlow->ShowShopPurchaseCollectPopup(Priced(c.unit, "HC", 1), {});
        const auto* shown = Shown("ShopCollectPurchaseUIRoot");
        ASSERT_NE(shown, nullptr) << c.unit;
        const auto& handle = dynamic_cast<const ShopCollectPurchaseUIHandle&>(*shown->handle);
        EXPECT_EQ(handle.CoinsAmountBefore, c.before) << c.unit;
        EXPECT_EQ(handle.CoinsAmountCollected, c.collected) << c.unit;
        EXPECT_EQ(handle.ItemsCollected.size(), c.items) << c.unit;
        shown->handle->SetComplete();
        Await(std::move(collecting));
    }
    screens->shown.clear();
    // This row exists but has nothing to collect, so the flow finishes by itself. The next unit
    // has no row at all, which ends just as quietly for the player but logs a warning.
    Await(shopFlow->ShowShopPurchaseCollectPopup(Priced("Nothing", "HC", 1), {}));
    const Testing::ScopedLogs logs;
    Await(shopFlow->ShowShopPurchaseCollectPopup(Priced("Unknown", "HC", 1), {}));
    EXPECT_TRUE(screens->shown.empty()) << "nothing collected, nothing shown";
    EXPECT_EQ(logs.Warnings("Unable to show shop purchase popup: No shop data found for Unknown"), 1);
}

TEST_F(ShopFlowTest, ACollectScreenNeverClosedKeepsNothingAliveOnceItsScreensGo) {
    // As at quit with the screen still open: the waiting flow must not hold the screen's handle itself.
    auto collecting = shopFlow->ShowShopPurchaseCollectPopup(Priced("Coins250", "HC", 1), {});
    ASSERT_NE(Shown("ShopCollectPurchaseUIRoot"), nullptr);
    // A weak pointer watches the handle without owning it. Clearing the list drops the recorder's
    // share, so if the handle has not expired after that, the waiting flow must be holding it.
    std::weak_ptr<const void> handle = Shown("ShopCollectPurchaseUIRoot")->handle;
    screens->shown.clear();
    EXPECT_TRUE(handle.expired());
    // The flow is still suspended at this point. The handle is therefore gone while its waiter
    // lives on, and not because the flow ended and released it.
    EXPECT_FALSE(collecting.IsCompleted());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
