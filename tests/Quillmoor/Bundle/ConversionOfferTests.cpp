/*
 * Tests the conversion-offer handler through both of its entrances: Handle, called as one idle
 * step, and the bundle controller's event, which stands for a tap on the badge. The fixture binds
 * the fakes next to real screens, initializes the handler and then clicks the advert's buttons by
 * path. Results are read from the fakes' lists and from the display time the handler reports. The
 * idle path obeys the cooldown and records a display when its popup ends; the badge path does
 * neither. Screens need frames to open and close, so the helpers run them around each click.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BundleTestSupport.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Bundle/ConversionOfferPopupHandler.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIRoot.h"
#include "Quillmoor/GameSave/Commands/Shop/MarkConversionOfferDisplayed.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyShopSave.h"
#include "Quillmoor/Shop/ShopTestSupport.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Bundle {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Engine::LogType;
using Shop::ShopPurchaseResult;
using Testing::FakeBundles;
using Testing::FakeShopManager;
using Testing::Mediator;
using Testing::RecordingShopAnalytics;
using Testing::RecordingShopFlow;

constexpr const char* Advert = "BundleAdvertisementUIRoot.prefab(Clone)";
// Has to match what RecordingShopAnalytics joins together: the word, the context, the product id
// and the category. The category reads the same as the section that SetUp adds.
const std::string Open = "open BundleAdvertisementUI bundle_t1 Bundles";
const std::string Close = "close BundleAdvertisementUI bundle_t1 Bundles";
const std::string NoProduct =
    "ShopDataVariables.Identifier not found for bundle_t1 and product_ui_action analytics event not send";

// Keeps the registered handlers so a test can see them come and go. It does not run them; IdleStep
// calls Handle itself.
class IdlePipeline final : public ApplicationFlow::IApplicationFlowController {
public:
    void RegisterIdleHandler(std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler> handler) override {
        handlers.push_back(std::move(handler));
    }
    void UnRegisterIdleHandler(
        const std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>& handler) override {
        // Compares pointers, so it removes the entry for this very object and does nothing if
        // there is none.
        std::erase(handlers, handler);
    }
    std::vector<std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>> handlers;
};

// The handler as the bundle installer binds it, over a shop whose "Bundles" section sells bundle_t1 for
// gems, the real screen framework and a clock the test moves.
class ConversionOfferTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        BundleAdvertisementUIRoot::RegisterTemplate();
        // Both ids match the offer in FakeBundles. Without the product id the handler sends no
        // analytics and logs NoProduct instead.
        unit->bundleId = std::string("bundle_t1");
        unit->productId = std::string("bundle_t1");
        world.AddSection("Bundles", {unit});
        // Stands for the signal that follows a paid purchase and clears the display time. The
        // lambda reads handler when it is called, so it can be set before the handler exists.
        shopManager->onSuccess = [this] { handler->ResetShowLimitForPopup(); };
        container->Bind<IBundleController>().FromInstance(bundles);
        container->Bind<GameSave::IGameSaveController>().FromInstance(world.saves);
        container->Bind<Time::ITimeController>().FromInstance(world.time);
        container->Bind<Tarnwick::UI::IUIRootController>().FromInstance(controller);
        container->Bind<Shop::ShopAggregate>().FromInstance(world.shop);
        container->Bind<IBundleAdvertisementUIMediator>().FromInstance(mediator);
        container->Bind<Shop::IShopAnalyticsController>().FromInstance(analytics);
        container->Bind<Shop::IShopFlowController>().FromInstance(flow);
        container->Bind<ApplicationFlow::IApplicationFlowController>().FromInstance(idle);
        container->Bind<Platform::Async::CancellationToken>().FromInstance(
            std::make_shared<Platform::Async::CancellationToken>(context.Token()));
        container->Bind<Shop::IShopManager>().FromInstance(shopManager);
        container->BindInterfacesAndSelfTo<ConversionOfferPopupHandler>().AsSingle();
        handler = container->Resolve<ConversionOfferPopupHandler>();
        // From here on the idle pipeline holds the handler and the badge event reaches it; Dispose
        // in TearDown is the counterpart.
        handler->Initialize();
    }
    void TearDown() override {
        // Cancelling ends flows that still wait on an advert, then the handler is disposed, and
        // the container goes before the fixture takes the screens down. The handler may already be
        // null, since one test releases it itself.
        context.Cancel();
        if (handler) {
            handler->Dispose();
        }
        handler.reset();
        container.reset();
        ScreenFixture::TearDown();
    }

    [[nodiscard]] DateTime Now() const { return world.time->CurrentUtc(); }
    // Writes the display time straight into the save, so a test chooses how long ago the advert
    // was shown without moving the clock.
    void MarkShown(DateTime when) {
        GameSave::General::Commands::Shop::MarkConversionOfferDisplayed shown(when);
        world.saves->ModifySave(shown, true);
    }
    // No value means no display was recorded yet. A cleared time is different: it is a value with
    // zero ticks.
    [[nodiscard]] Tarnwick::Common::Option<DateTime> Shown() const {
        return handler->LastTimeConversionOfferPopupDisplayed();
    }
    static bool AdvertUp() {
        return Platform::Ui::UiPath::Find(std::string(Advert) + "/Content/CloseButton") != nullptr;
    }
    // One idle step; runs until the advert is up or the step has ended.
    Platform::Async::Task<> IdleStep() {
        // Handle completes after its popup has closed, so with an advert up the returned task is
        // still running and the caller must close the advert and wait for it. A step that shows
        // nothing is already complete.
        auto step = handler->Handle(cts.Token());
        RunUntil([&] { return step.IsCompleted() || AdvertUp(); });
        // Past the show animation: the buttons answer from the idle phase on.
        RunFrames(40);
        return step;
    }
    void TapBadge() {
        // Sends a null model if no offer runs. The wait below ends when the advert appears, so
        // call this with an offer that will show.
        bundles->TriggerConversionPopup().Invoke(bundles->GetActiveBundle().GetOrElse(nullptr));
        RunUntil([] { return AdvertUp(); });
        RunFrames(40);
    }
    void Tap(const std::string& button) {
        // Needs the advert past its show animation, which IdleStep and TapBadge see to. It returns
        // when the advert is gone; the flow behind it may need a few more frames, which is why
        // callers run some or wait for the step.
        ASSERT_TRUE(ClickPath(std::string(Advert) + "/Content/" + button));
        RunUntil([] { return Platform::Ui::UiPath::Find(Advert) == nullptr; });
    }

    Shop::Testing::ShopWorld world;
    std::shared_ptr<Shop::ShopDataVariables> unit = Shop::Testing::Unit("bundle_t1", "HC", 20);
    std::shared_ptr<FakeBundles> bundles = std::make_shared<FakeBundles>();
    std::shared_ptr<Mediator> mediator = std::make_shared<Mediator>();
    std::shared_ptr<RecordingShopAnalytics> analytics = std::make_shared<RecordingShopAnalytics>();
    std::shared_ptr<RecordingShopFlow> flow = std::make_shared<RecordingShopFlow>();
    std::shared_ptr<IdlePipeline> idle = std::make_shared<IdlePipeline>();
    std::shared_ptr<FakeShopManager> shopManager = std::make_shared<FakeShopManager>();
    Platform::Async::CancellationTokenSource context;
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<ConversionOfferPopupHandler> handler;
};

// The display is recorded when the popup ends, not when it opens: Shown is empty while the advert
// is up and equals the unmoved clock once the step has completed.
TEST_F(ConversionOfferTest, AtIdleTheAdvertOpensAndItsCloseIsRecordedAfterThePopup) {
    ASSERT_EQ(idle->handlers.size(), 1U);
    auto step = IdleStep();
    ASSERT_TRUE(AdvertUp());
    EXPECT_EQ(analytics->calls, std::vector<std::string>{Open});
    EXPECT_FALSE(Shown().HasValue());
    Tap("CloseButton");
    RunUntil([&] { return step.IsCompleted(); });
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{Open, Close}));
    EXPECT_EQ(Shown().GetOrElse(DateTime()), Now());
    EXPECT_TRUE(shopManager->units.empty());
    // TearDown disposes the handler again, so Dispose has to bear a second call.
    handler->Dispose();
    EXPECT_TRUE(idle->handlers.empty());
}

// The limit is inclusive. With a cooldown of 4 hours, a display 3:59:59 ago holds the advert back,
// while one exactly 4 hours or 28 hours ago lets it show.
TEST_F(ConversionOfferTest, TheCooldownHoldsTheAdvertBackUntilItHasPassedExactly) {
    struct Case {
        TimeSpan ago;
        bool shown;
    };
    for (const Case& c :
         {Case{bundles->cooldown - TimeSpan::FromSeconds(1), false}, Case{bundles->cooldown, true},
          Case{bundles->cooldown + TimeSpan::FromDays(1), true}}) {
        SCOPED_TRACE(c.ago.TotalSeconds());
        // Overwrites the display that closing the advert recorded in the round before, which would
        // otherwise hold the next one back.
        MarkShown(Now() - c.ago);
        auto step = IdleStep();
        EXPECT_EQ(AdvertUp(), c.shown);
        // Closes what opened, so the step can complete and the next round starts with no advert on
        // screen.
        if (AdvertUp()) {
            Tap("CloseButton");
        }
        RunUntil([&] { return step.IsCompleted(); });
    }
}

TEST_F(ConversionOfferTest, WithoutARunningOfferTheIdleStepShowsAndSavesNothing) {
    bundles->model->SetIsActive(false);
    auto step = IdleStep();
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_FALSE(AdvertUp());
    // No command at all reached the save, so a step without an offer does not start a cooldown
    // either.
    EXPECT_EQ(world.saves->commands, 0);
}

// A purchase clears the display time; the idle path then records the end of its popup, the badge path
// leaves it cleared.
TEST_F(ConversionOfferTest, BuyingSendsOnlyOpenShowsTheCollectScreenAndRestartsTheCooldown) {
    auto step = IdleStep();
    Tap("BuyButton");
    RunUntil([&] { return step.IsCompleted(); });
    EXPECT_EQ(shopManager->units, std::vector<std::string>{"bundle_t1"});
    EXPECT_EQ(flow->collected, std::vector<std::string>{"bundle_t1"});
    EXPECT_EQ(analytics->calls, std::vector<std::string>{Open});
    // The purchase cleared the time first and the idle step then recorded the end of its popup, so
    // the later write stands.
    EXPECT_EQ(Shown().GetOrElse(DateTime()), Now());

    // The cooldown that has just started does not hold the badge back.
    TapBadge();
    Tap("BuyButton");
    RunFrames(5);
    // Falling back to Now() makes an absent value fail here: the time must be stored as zero, not
    // be missing.
    EXPECT_EQ(Shown().GetOrElse(Now()).Ticks(), 0);
}

TEST_F(ConversionOfferTest, APurchaseThatIsNotASuccessShowsNoCollectScreen) {
    for (const ShopPurchaseResult answer : {ShopPurchaseResult::Failure, ShopPurchaseResult::Deferred,
                                            ShopPurchaseResult::NotEnoughResources}) {
        SCOPED_TRACE(static_cast<int>(answer));
        shopManager->answer = answer;
        // Opened from the badge, which ignores the cooldown, so the advert can show three times in
        // a row.
        TapBadge();
        Tap("BuyButton");
        RunFrames(5);
    }
    // One entry per answer proves that the purchases were made, so collected is empty because of
    // their results.
    EXPECT_EQ(shopManager->units.size(), 3U);
    EXPECT_TRUE(flow->collected.empty());
}

// The badge needs none of the idle checks and records no display.
TEST_F(ConversionOfferTest, TheBadgeShowsTheAdvertEvenWhenItWouldNotShowAtIdle) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // The last two cases first move the display to the earliest possible time, so it is not the
    // cooldown that makes the idle check refuse.
    const Case cases[] = {
        {"within the cooldown", [this] { MarkShown(Now()); }},
        {"sold out",
         [this] {
             MarkShown(DateTime::MinValue());
             unit->itemCount = 1;
             unit->itemsRemaining = 0;
         }},
        {"store product unavailable",
         [this] {
             MarkShown(DateTime::MinValue());
             unit->CurrencyCode = std::string("RC");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const auto before = Shown();
        // Confirms that the idle check refuses this state, so the advert that follows is due to
        // the badge's own path.
        EXPECT_FALSE(handler->ShouldShowConversionOfferPopup(bundles->GetActiveBundle().GetOrElse(nullptr)));
        TapBadge();
        EXPECT_TRUE(AdvertUp());
        Tap("CloseButton");
        RunFrames(5);
        EXPECT_EQ(Shown().GetOrElse(DateTime()), before.GetOrElse(DateTime()));
    }
}

TEST_F(ConversionOfferTest, AUnitWithoutAProductIdSendsNoAnalyticsButWarnsTwice) {
    // The shop section holds this same unit object, so clearing the id after SetUp still takes
    // effect.
    unit->productId = {};
    TapBadge();
    Tap("CloseButton");
    RunFrames(5);
    EXPECT_TRUE(analytics->calls.empty());
    // One warning takes the place of the open event and one that of the close event.
    EXPECT_EQ(Logs().Count(LogType::Warning, NoProduct), 2);
}

TEST_F(ConversionOfferTest, WithoutADefinitionNothingShows) {
    // The offer stays active and GetActiveBundle still returns it; what comes back empty is the
    // lookup of its definition.
    bundles->withConfig = false;
    auto step = IdleStep();
    EXPECT_FALSE(AdvertUp());
    EXPECT_TRUE(analytics->calls.empty());
}

// The badge's flow ends with the game context: after a restart it shows nothing of this one.
TEST_F(ConversionOfferTest, TheBadgesAdvertClosesWithTheGameContext) {
    TapBadge();
    context.Cancel();
    RunUntil([] { return Platform::Ui::UiPath::Find(Advert) == nullptr; });
    // The single line is the open: closing by cancellation sends no close event, and it must not
    // end up in the log as an error.
    EXPECT_TRUE(analytics->calls.size() == 1U);
    EXPECT_EQ(Logs().Count(LogType::Error), 0);
}

// At exit the screens go before anything is cancelled: the waiting flow must not keep the game alive.
TEST_F(ConversionOfferTest, AnAdvertDroppedAtExitReleasesTheHandler) {
    TapBadge();
    // A weak pointer watches the handler without owning it. Once the fixture and the container let
    // go below, the flow still waiting on the advert is what could keep it alive.
    const std::weak_ptr<ConversionOfferPopupHandler> alive = handler;
    handler->Dispose();
    handler.reset();
    container.reset();
    // Destroys the advert without a click or a cancellation, so the waiting flow has to let go
    // because its screen is gone.
    Platform::Engine::Object::DestroyImmediate(Platform::Ui::UiPath::Find(Advert));
    RunFrames(5);
    // The old source goes away without a Cancel, and TearDown later cancels the new one.
    context = Platform::Async::CancellationTokenSource();
    RunFrames(5);
    EXPECT_TRUE(alive.expired());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Bundle
