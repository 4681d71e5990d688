/*
 * Tests the small parts around the shop page: the wait over several unit views, the grid's column
 * count, the shop button with its notification marker, and the button that trades an advert for
 * new flash sales. Each fixture sets up saved state and services first and then builds the
 * presenter, because a presenter decides on its first visibility as it is set up. After that the
 * tests drive it by clicks, signals, focus changes or frames, and read the result from the scene
 * and from recording fakes. Saved counters and flags are held by pointer, so a test can alter them
 * behind a presenter's back and then trigger the recomputation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../ShopTestSupport.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/GridLayoutGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Bundle/NewBundleUnlockedSignal.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/GameSave/ShopSave.h"
#include "Quillmoor/Gameplay/Ads/AdLimitController.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Shop/ShopClosedSignal.h"
#include "Quillmoor/Shop/ShopController.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopFocusCategorySignal.h"
#include "Quillmoor/Shop/ShopSection.h"
#include "Quillmoor/Shop/UI/FlashSaleAdRefreshPresenter.h"
#include "Quillmoor/Shop/UI/IShopUnitView.h"
#include "Quillmoor/Shop/UI/ShopButtonPresenter.h"
#include "Quillmoor/Shop/UI/ShopNotificationPresenter.h"
#include "Quillmoor/Shop/UI/ShopSectionLayoutComponent.h"
#include "Quillmoor/Shop/UI/ShopUnitViewExtensions.h"
#include "Support/ShopFlowStub.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Engine::GameObject;
using AdLimitType = Common::PlayerStateDefinitions::AdLimitType;

// A unit view the test answers by hand; it remembers the token of its wait.
class HandView final : public IShopUnitView {
public:
    void Setup(std::shared_ptr<ShopDataVariables>) override {}
    // Stays pending until the test fills `answer` or the token is cancelled. The token is kept so
    // a test can check afterwards whether the wait was called off.
    Platform::Async::Task<ShopUnitViewResult> WaitForPurchaseAttempt(
        Platform::Async::CancellationToken ct) override {
        token = ct;
        // The condition is polled instead of signalled, so after setting `answer` a test has to
        // run frames before the wait ends.
        co_await Platform::Async::WaitUntil([this] { return answer.has_value(); }, ct);
        co_return *answer;
    }
    std::optional<ShopUnitViewResult> answer;
    Platform::Async::CancellationToken token;
};

class ShopCompanionsTest : public Platform::Testing::UiFixture {};

// An empty list must not count as "all views done": the wait is still open after 30 frames, and
// cancelling it surfaces as an exception from Result().
TEST_F(ShopCompanionsTest, WaitingOnNoViewsEndsOnlyByCancellation) {
    Platform::Async::CancellationTokenSource cts;
    auto wait = ShopUnitViewExtensions::WaitForAnyPurchaseAttempt({}, cts.Token());
    RunFrames(30);
    EXPECT_FALSE(wait.IsCompleted());
    cts.Cancel();
    RunFrames(2);
    EXPECT_THROW(wait.Result(), Platform::Async::OperationCanceledException);
}

// The view that answers is second in the list, so the result cannot come from simply taking the
// first one.
TEST_F(ShopCompanionsTest, TheFirstViewToAnswerWinsAndTheOtherStopsWaiting) {
    HandView tapped;
    HandView other;
    Platform::Async::CancellationTokenSource cts;
    auto wait = ShopUnitViewExtensions::WaitForAnyPurchaseAttempt({&other, &tapped}, cts.Token());
    // Lets both views start waiting before one of them answers.
    RunFrames(2);
    const auto unit = std::make_shared<ShopDataVariables>();
    tapped.answer = ShopUnitViewResult(unit);
    RunFrames(3);
    ASSERT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_EQ(wait.Result().BoughtShopDataVariables.GetOrElse(nullptr), unit);
    EXPECT_TRUE(other.token.IsCancellationRequested()) << "the other view's wait is cancelled";
    // The views wait on a token of their own that can be cancelled without touching the caller's.
    // If the caller's token were cancelled here, one purchase would end everything else that hangs
    // on it.
    EXPECT_FALSE(cts.Token().IsCancellationRequested());
    // A null unit turns into an empty option, so "nothing bought" is never an option holding null.
    EXPECT_FALSE(ShopUnitViewResult(nullptr).BoughtShopDataVariables.HasValue());
}

TEST_F(ShopCompanionsTest, AGridTakesItsColumnsFromItsShownChildren) {
    // What counts is children minus hidden: {6, 1, 3} shows five units and gets 3 columns, just
    // like {5, 0, 3}, while {5, 1, 2} shows four and gets 2, like {4, 0, 2}.
    const struct {
        int children;
        int hidden;
        int columns;
    } cases[] = {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 2}, {5, 0, 3}, {6, 1, 3}, {5, 1, 2}};
    for (const auto& c : cases) {
        auto& rect = Platform::Ui::UiFactory::CreateRect(Root(), "Section", {1000, 400});
        auto& grid = rect.GetGameObject().AddComponent<Platform::Ui::GridLayoutGroup>();
        // Attached before the children are created, so that it sees each of them arrive.
        rect.GetGameObject().AddComponent<ShopSectionLayoutComponent>();
        for (int index = 0; index < c.children; ++index) {
            auto& child = Platform::Ui::UiFactory::CreateRect(rect, "Unit", {300, 380});
            // Hides the first c.hidden children; with 6 and 1, index 0 is off and indexes 1 to 5
            // are shown.
            child.GetGameObject().SetActive(index >= c.hidden);
        }
        if (c.hidden > 0) {
            // Hiding is no change of the children; the next change counts again.
            auto* late = GameObject::Create("Late");
            // Switched off before it gets its parent, so it triggers the recount without raising
            // the number of shown children.
            late->SetActive(false);
            late->GetTransform().SetParent(&rect.GetTransform(), false);
        }
        EXPECT_EQ(grid.ConstraintCount(), c.columns) << c.children << " children, " << c.hidden << " hidden";
        EXPECT_EQ(grid.GetConstraint(), Platform::Ui::GridLayoutGroup::Constraint::FixedColumnCount);
        // Destroyed at once so that the next case does not start beside a leftover "Section".
        GameObject::DestroyImmediate(&rect.GetGameObject());
    }
    // With nothing shown the count falls back to 3, which also keeps a fixed-column grid from
    // being given zero columns.
    EXPECT_EQ(ShopSectionLayoutComponent::ColumnsFor(0), 3);
}

// ---- The shop button and its marker

class RecordingFlow final : public Quillmoor::Testing::ShopFlowStub {
public:
    // Records the request and finishes at once, so a test can check `opened` straight after the
    // click without running frames.
    Platform::Async::Task<> ShowShop(Tarnwick::Common::Option<std::string> target,
                                     ShopNavigationSource source,
                                     Platform::Async::CancellationToken) override {
        opened.emplace_back(target, source);
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<std::pair<Tarnwick::Common::Option<std::string>, ShopNavigationSource>> opened;
};

class ShopMarkerTest : public Platform::Testing::UiFixture {
protected:
    // The signals are declared on the bus that the world installed when it was constructed. This
    // has to happen before Build(), whose presenter is handed the same bus.
    void SetUp() override {
        UiFixture::SetUp();
        auto& bus = *world.container->Resolve<Platform::Di::SignalBus>();
        bus.DeclareSignal<ShopClosedSignal>();
        bus.DeclareSignal<Bundle::NewBundleUnlockedSignal>();
        // The tests keep this pointer and change the save through it while the presenter is
        // running.
        shopSave = std::make_shared<GameSave::ShopSave>();
        world.saves->save->SetShopSave(shopSave);
    }

    // The main screen's button with its marker, given its services.
    void Build() {
        // The marker is looked up by its child name and stays null if there is none; MarkerShown()
        // then reports false instead of crashing.
        ShopButtonPresenter& button = ShopButtonPresenter::Build(Root());
        buttonPresenter = &button;
        notification = button.GetComponent<ShopNotificationPresenter>();
        marker = button.GetTransform().Find("Notification") != nullptr
                     ? &button.GetTransform().Find("Notification")->GetGameObject()
                     : nullptr;
        // The token is default-made, so nothing in these tests cancels the button's work.
        button.Setup(flow, std::make_shared<Platform::Async::CancellationToken>());
        // The marker's first state is decided in this call, so ResetToday() and changes to the
        // clock belong before Build().
        notification->Setup(world.shop, world.container->Resolve<Platform::Di::SignalBus>(), world.saves,
                            flow, world.time);
    }
    // Marks today's flash-sale reset as done, which leaves `seen` as the one thing that differs
    // between the tests using it.
    void ResetToday(bool seen) {
        shopSave->SetLastFlashSaleResetTime(world.time->CurrentUtc());
        shopSave->SetHasSeenShopTheFirstTime(seen);
    }
    // Looks at the marker's own switch and not at its parents, since that is what the presenter
    // sets.
    [[nodiscard]] bool MarkerShown() const { return marker != nullptr && marker->ActiveSelf(); }
    // Rounds up to whole frames, so at least the asked time passes: 0.6 s becomes 600 ms divided
    // by the frame length, with any remainder costing one more frame.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds * 1000 / kFrameMs))); }

    Testing::ShopWorld world;
    std::shared_ptr<RecordingFlow> flow = std::make_shared<RecordingFlow>();
    std::shared_ptr<GameSave::ShopSave> shopSave;
    ShopButtonPresenter* buttonPresenter = nullptr;
    ShopNotificationPresenter* notification = nullptr;
    GameObject* marker = nullptr;
};

// The recorded target must be absent, not an empty name, and the source tells the flow that the
// main button was used.
TEST_F(ShopMarkerTest, TheButtonOpensTheShopWithoutASection) {
    Build();
    ASSERT_TRUE(ClickPath("Canvas/ShopButton"));
    ASSERT_EQ(flow->opened.size(), 1U);
    EXPECT_FALSE(flow->opened[0].first.HasValue());
    EXPECT_EQ(flow->opened[0].second, ShopNavigationSource::ShopButton);
}

TEST_F(ShopMarkerTest, ANewPlayerSeesTheMarkerUntilTheShopWasOpenedAndClosed) {
    ResetToday(false);
    Build();
    EXPECT_TRUE(MarkerShown());
    // The flag is set before the signal because the marker is recomputed while the signal is being
    // fired; the check follows without a single frame in between.
    shopSave->SetHasSeenShopTheFirstTime(true);
    world.container->Resolve<Platform::Di::SignalBus>()->Fire(ShopClosedSignal());
    EXPECT_FALSE(MarkerShown());
}

// The shop counts as seen, so the seen flag cannot be what shows the marker. The last reset lies
// on 9 March at 12:00 and the clock on 10 March at 12:00, so today's reset is still due.
TEST_F(ShopMarkerTest, ADayWithoutItsRefreshShowsTheMarkerEvenForAShopAlreadySeen) {
    shopSave->SetHasSeenShopTheFirstTime(true);
    shopSave->SetLastFlashSaleResetTime(world.time->CurrentUtc() - TimeSpan::FromDays(1));
    Build();
    EXPECT_TRUE(MarkerShown());
}

TEST_F(ShopMarkerTest, TheNextChangeShowsTheMarkerAfterItsWholeSeconds) {
    // 90.7 s before the next UTC midnight, on the game's clock (the device clock is another day).
    world.time->SetUtcNow(DateTime(2025, 3, 10, 23, 58, 29, 300, Platform::DateTimeKind::Utc));
    ResetToday(true);
    Build();
    EXPECT_FALSE(MarkerShown());
    // Checks both sides of the 90 second mark: 89.5 s is just short of it, and 0.6 s more makes
    // 90.1 s, past the mark but still short of the full 90.7 s.
    RunSeconds(89.5);
    EXPECT_FALSE(MarkerShown());
    RunSeconds(0.6);
    EXPECT_TRUE(MarkerShown()) << "shown after 90 s: the fraction is dropped";
}

TEST_F(ShopMarkerTest, LosingFocusHidesTheMarkerAndABundleStartingShowsItAtOnce) {
    ResetToday(false);
    Build();
    ASSERT_TRUE(MarkerShown());
    // The marker goes away although the shop is still unseen, so losing focus overrides the reason
    // for showing it.
    Platform::Engine::ApplicationEvents::InjectFocus(false);
    RunFrames(2);
    EXPECT_FALSE(MarkerShown());
    // Fired while the focus is still lost and checked without running a frame: a new bundle shows
    // the marker directly, without waiting for the focus to return.
    world.container->Resolve<Platform::Di::SignalBus>()->Fire(Bundle::NewBundleUnlockedSignal());
    EXPECT_TRUE(MarkerShown());
    Platform::Engine::ApplicationEvents::InjectFocus(true);
    RunFrames(2);
    EXPECT_TRUE(MarkerShown()) << "coming back recomputes: the shop is still unseen";
}

TEST_F(ShopMarkerTest, WithoutServicesTheMarkerStaysHidden) {
    // This state would show the marker if the services were there, so a hidden marker below can be
    // put down to their absence.
    ResetToday(false);
    ShopButtonPresenter& button = ShopButtonPresenter::Build(Root());
    // Setup() has to accept null for every service and leave the marker off.
    button.GetComponent<ShopNotificationPresenter>()->Setup(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(button.GetTransform().Find("Notification")->GetGameObject().ActiveSelf());
}

// ---- The flash-sale ad button

class ScriptedAds final : public Advertisement::IAdvertisementController {
public:
    void PreloadAllRewardedAds() override {}
    void Initialize() override {}
    [[nodiscard]] bool IsRewardedAdLoaded(std::string_view) const override { return loaded; }
    // Everything happens inside the call: the placement is noted, the hook runs, the reward is
    // given and a completed task is returned. The hook therefore sees the state just before the
    // advert is counted.
    Platform::Async::Task<> ShowRewardedAd(std::string placement, Platform::Async::CancellationToken,
                                           std::function<void()> onUserRewarded) override {
        shown.push_back(placement);
        // The hook is optional; calling an empty std::function would throw.
        if (beforeReward) {
            beforeReward();
        }
        onUserRewarded();
        return Platform::Async::Task<>::CompletedTask();
    }
    bool loaded = true;
    std::function<void()> beforeReward;
    std::vector<std::string> shown;
};

class FlashSaleButtonTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // One advert is allowed, so a single click uses up the limit. Tests that need more change
        // this entry in the shared config.
        config->AdLimits.push_back({AdLimitType::FlashSale, 1, 86400});
        auto ads = std::make_shared<GameSave::AdSave>();
        auto counter = std::make_shared<Common::PlayerStateDefinitions::AdLimitModel>();
        counter->Type = AdLimitType::FlashSale;
        counter->Amount = 0;
        // Keeps hold of the counter that goes into the save, so tests can both read the count and
        // change it from outside.
        watched = counter;
        ads->SetAdLimits(
            std::make_shared<GameSave::AdSave::AdLimitList>(GameSave::AdSave::AdLimitList{counter}));
        world.saves->save->SetAdSave(ads);
        world.items->items.push_back(Testing::Item("Tool3", "Tool", 3, 90));
        world.items->items.push_back(Testing::Item("Cleaning1", "Cleaning", 1, 15));
        // Needed again after the two pushes: the item settings are built from a copy of the list
        // and would otherwise miss Tool3 and Cleaning1.
        world.Build();
        // An empty live section under the id the controller uses for flash sales. It goes into the
        // model, which later builds keep.
        auto section = std::make_shared<ShopSection>(Testing::SectionRow(ShopController::FlashSalesSection),
                                                     world.time->CurrentUtc());
        world.model->Definition()->Sections().push_back(section);
        // Created after world.Build(), because that call replaces the shop, factory, config and
        // sections controller passed in here.
        shopController =
            std::make_shared<ShopController>(ShopController::Dependencies{world.shop,
                                                                          world.model,
                                                                          world.store,
                                                                          world.factory,
                                                                          world.items,
                                                                          world.saves,
                                                                          world.time,
                                                                          limits,
                                                                          {},
                                                                          {},
                                                                          world.config,
                                                                          world.sectionsController});
        // The subscription is kept in a member, so it lasts as long as the fixture, and `updates`
        // counts each announcement of a changed shop.
        redraws = shopController->OnShopUpdated().Subscribe([this] { ++updates; });
    }

    FlashSaleAdRefreshPresenter& Build() {
        auto& button =
            Platform::Ui::UiFactory::CreateButton(Root(), "FlashSaleRefresh", "New deals", {300, 80});
        // The object is off while the presenter receives its button and services, and is switched
        // on last, so its activation already finds them in place.
        button.GetGameObject().SetActive(false);
        auto& presenter = button.GetGameObject().AddComponent<FlashSaleAdRefreshPresenter>();
        presenter.Button = &button;
        presenter.Inject(shopController, limits, ads);
        button.GetGameObject().SetActive(true);
        return presenter;
    }

    Testing::ShopWorld world;
    std::shared_ptr<Gameplay::Settings::GlobalGameConfig> config =
        std::make_shared<Gameplay::Settings::GlobalGameConfig>();
    // Shares `config` by pointer, so a test can still change the limit after SetUp(). It must be
    // declared after both `config` and `world`, which its initializer reads.
    std::shared_ptr<Gameplay::Ads::AdLimitController> limits =
        std::make_shared<Gameplay::Ads::AdLimitController>(config, world.saves, world.time);
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ShopController> shopController;
    std::shared_ptr<Common::PlayerStateDefinitions::AdLimitModel> watched;
    Platform::Subscription redraws;
    int updates = 0;
};

// The counter stands at 0 of 1, so the limit alone would allow the button; the missing advert is
// enough to hide it.
TEST_F(FlashSaleButtonTest, HiddenWhileNoAdIsLoadedEvenWithTheLimitFree) {
    ads->loaded = false;
    auto& presenter = Build();
    EXPECT_FALSE(presenter.GetGameObject().ActiveSelf());
}

TEST_F(FlashSaleButtonTest, TheLastAdOfTheDayDrawsNewFlashSalesAndHidesTheButton) {
    auto& presenter = Build();
    ASSERT_TRUE(presenter.GetGameObject().ActiveSelf());
    // No frames are run after the click, since the fake advert pays its reward inside the call.
    // The count goes from 0 to 1, reaches the limit and hides the button.
    ASSERT_TRUE(ClickPath("Canvas/FlashSaleRefresh"));
    EXPECT_EQ(ads->shown, std::vector<std::string>{"rewardedVideoFlashSaleRefresh"});
    EXPECT_EQ(watched->Amount, 1);
    EXPECT_EQ(updates, 1) << "the new flash sale is drawn and announced";
    EXPECT_FALSE(presenter.GetGameObject().ActiveSelf());
}

TEST_F(FlashSaleButtonTest, ACountRefusedAfterTheAdRedrawsNothing) {
    auto& presenter = Build();
    // Another screen used the day's last advert while this one played.
    ads->beforeReward = [this] { watched->Amount = 1; };
    ASSERT_TRUE(ClickPath("Canvas/FlashSaleRefresh"));
    // Still 1 and not 2: the limit was already full when the reward arrived, so this advert is not
    // counted and the flash sales stay as they are.
    EXPECT_EQ(watched->Amount, 1);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(presenter.GetGameObject().ActiveSelf());
    // The refused count must also pass without this warning in the log.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "redrawn only after a counted advert"), 0);
}

TEST_F(FlashSaleButtonTest, ThreeAdsADayEachRedrawAndTheFourthIsRefused) {
    // Raised before the presenter is built, so it already decides its first visibility with three
    // adverts allowed.
    config->AdLimits.front().Amount = 3;
    auto& presenter = Build();
    for (int ad = 1; ad <= 3; ++ad) {
        ASSERT_TRUE(presenter.GetGameObject().ActiveSelf()) << "before ad " << ad;
        ASSERT_TRUE(ClickPath("Canvas/FlashSaleRefresh"));
        // Count and redraws rise together, 1, 2 and 3: each advert brings exactly one redraw, and
        // the button is still there before each click.
        EXPECT_EQ(watched->Amount, ad);
        EXPECT_EQ(updates, ad);
    }
    EXPECT_FALSE(presenter.GetGameObject().ActiveSelf()) << "the day's three ads are used";
    // SetUp() never gives the counter an interval, and counting three adverts must not copy the
    // one from the config into it.
    EXPECT_EQ(watched->IntervalHours, 0) << "the saved counter keeps its own hours";

    // The next day the counter starts again.
    world.time->SetUtcNow(world.time->CurrentUtc().AddDays(1));
    presenter.UpdateVisibility();
    EXPECT_TRUE(presenter.GetGameObject().ActiveSelf());
    EXPECT_EQ(watched->Amount, 0);
    // The fresh day makes the button available but plays nothing by itself.
    EXPECT_EQ(ads->shown.size(), 3U);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Shop
