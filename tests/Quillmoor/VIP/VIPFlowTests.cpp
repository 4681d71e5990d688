/*
 * Drives the VIP popups and the purchase screen from start to end on a simulated screen: the ended
 * popup, the advertisement, the purchase screen and the shop tile that opens it. A test first
 * arranges the VIP state, then calls Make, which builds the flow controller and the analytics on
 * top of it, and then runs Handle or RunVIPPurchaseFlow as a pending task. Frames must be run by
 * hand for such a task to move on, so waiting, tapping and completion checks alternate. Results
 * are read from the saved VIP data, from the recorded action strings and from the recording
 * analytics doubles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/LogCapture.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/UI/ShopUnitViewResult.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/VIP/IVIPPopupUIActionAnalyticsEvent.h"
#include "Quillmoor/VIP/UI/VIPAdvertisementUIRoot.h"
#include "Quillmoor/VIP/UI/VIPEndedUIRoot.h"
#include "Quillmoor/VIP/UI/VIPInfoPurchaseUIRoot.h"
#include "Quillmoor/VIP/VIPAnalyticsController.h"
#include "Quillmoor/VIP/VIPBundlePresenter.h"
#include "Quillmoor/VIP/VIPFlowController.h"
#include "Quillmoor/VIP/VIPPopupActionEventArgs.h"
#include "Support/MemorySaveController.h"
#include "Support/RecordingAnalytics.h"
#include "Support/RecordingGoogleAnalyticsController.h"
#include "Support/ScreenFixture.h"
#include "VIPTestSupport.h"

namespace Tarnwick::Quillmoor::VIP {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Shop::ShopPurchaseResult;
using Testing::FakeVIPController;

// All saved times are worked out from this fixed instant, so a row such as "seen 24 h ago" lands
// exactly on its boundary whatever the machine's clock says.
const DateTime Now(2026, 12, 10, 9, 0, 0, 0, Platform::DateTimeKind::Utc);
// These are the root names of the opened screens; the tests append child paths such as
// "/Content/CloseButton" to them.
const std::string Ad = "VIPAdvertisementUIRoot.prefab(Clone)";
const std::string Ended = "VIPEndedUIRoot.prefab(Clone)";
const std::string Purchase = "VIPInfoPurchaseUIRoot.prefab(Clone)";

TimeSpan Hours(int64_t hours) {
    return TimeSpan::FromTicks(hours * TimeSpan::TicksPerHour);
}

// Keeps the registered idle handlers but never runs them. The tests call Handle themselves, so an
// idle point happens exactly when a test wants one.
class Flow final : public ApplicationFlow::IApplicationFlowController {
public:
    void RegisterIdleHandler(std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler> handler) override {
        handlers.push_back(std::move(handler));
    }
    void UnRegisterIdleHandler(
        const std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>& handler) override {
        // Removes each entry that points to the same handler; an unknown handler changes nothing.
        std::erase(handlers, handler);
    }
    std::vector<std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>> handlers;
};

// The pass's unit "vip_pass" at "$4.99"; `missing` plays a catalogue without it.
class PassShop final : public Shop::ShopAggregate {
public:
    // The unit is created by its member initialiser before this body runs, so it can be named here
    // although it is declared further down.
    PassShop() { unit->shopDataName = "vip_pass"; }
    // Returns the same shared object on each successful lookup, which lets a test compare the
    // bought unit with shop->unit by pointer. Any other id, or missing set to true, gives null.
    [[nodiscard]] UnitPtr GetShopUnitData(std::string_view unitId) const override {
        return !missing && unitId == unit->shopDataName ? unit : nullptr;
    }
    [[nodiscard]] std::string GetLocalizedCost(const Shop::ShopDataVariables&) const override {
        return "$4.99";
    }
    std::shared_ptr<Shop::ShopDataVariables> unit = std::make_shared<Shop::ShopDataVariables>();
    bool missing = false;
};

// Records just the opening and closing of a product page, as one line of text each. The other
// events are dropped, so a test that compares calls says nothing about purchase start, success or
// failure events.
class ShopAnalytics final : public Shop::IShopAnalyticsController {
public:
    void SendOpenShopUIAction(const std::string&, const Text&) override {}
    void SendCloseShopUIAction(const std::string&, const Text&) override {}
    void SendOpenProductUIAction(const std::string& context, const std::string& productId,
                                 const std::string& category) override {
        calls.push_back("product open " + context + " " + productId + " " + category);
    }
    void SendCloseProductUIAction(const std::string& context, const std::string& productId,
                                  const std::string& category) override {
        calls.push_back("product close " + context + " " + productId + " " + category);
    }
    void SendStartPurchaseAction(const std::string&, const std::string&, const std::string&) override {}
    void SendSuccessPurchaseAction(const std::string&, const std::string&, const std::string&) override {}
    void SendFailPurchaseAction(const std::string&, const std::string&, const std::string&,
                                const Text&) override {}
    std::vector<std::string> calls;
};

// Holds the doubles shared by the flow tests. The controllers themselves are left null until Make,
// because what they do at start-up depends on the save and flags a test sets first.
class VIPFlowTest : public Quillmoor::Testing::ScreenFixture {
protected:
    // The base fixture comes first, then the screen templates the flow will open. The level-up
    // signal is declared here so that the bus knows it before Make hands the bus to the controller
    // and before a test fires it.
    void SetUp() override {
        ScreenFixture::SetUp();
        VIPInfoPurchaseUIRoot::RegisterTemplate();
        VIPAdvertisementUIRoot::RegisterTemplate();
        VIPEndedUIRoot::RegisterTemplate();
        clock->SetUtcNow(Now);
        signals->Install<Platform::Di::SignalBusInstaller>();
        signals->DeclareSignal<PlayerLevel::PlayerLevelUpSignal>();
        bus = signals->Resolve<Platform::Di::SignalBus>();
    }
    // Takes down the analytics before the flow it was built on, and both before the base fixture
    // whose controller the flow was given. The null checks cover a test that stops before Make.
    void TearDown() override {
        if (analytics) {
            analytics->Dispose();
        }
        if (flow) {
            flow->Dispose();
        }
        ScreenFixture::TearDown();
    }
    // Call this after arranging vip, shop and document. The action listener is attached straight
    // after Initialize, before any Handle or purchase flow can raise an action, so the recorded
    // list starts with the first one. Calling it again replaces both controllers, so the old pair
    // has to be disposed beforehand; actions is not cleared.
    void Make() {
        flow = std::make_shared<VIPFlowController>(vip, controller, clock, registry, saves, shop, bus);
        flow->Initialize();
        actionsSub = flow->UIActionHappened().Subscribe([this](const VIPPopupActionEventArgs& args) {
            actions.push_back(args.Context() + " " + args.Action());
        });
        analytics = std::make_shared<VIPAnalyticsController>(google, shopAnalytics, vip, flow, recorder);
        analytics->Initialize();
    }
    // False means either that no object has this path or that it, or one of its parents, is
    // inactive. Tests use it for both a screen that never opened and a button that is hidden.
    static bool Shown(const std::string& path) {
        const auto* object = Platform::Ui::UiPath::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Runs frames until the screen at `root` waits for the player.
    void WaitFor(const std::string& root) {
        // Content becoming active is just the first sign of a screen. The 40 further frames let it
        // run on before a test taps its buttons.
        RunUntil([&] { return Shown(root + "/Content"); });
        RunFrames(40);
    }
    // Runs frames after the click so that its effects can be checked on the next line; closing a
    // whole flow may take longer, and for that the tests wait on the task.
    void Tap(const std::string& path) {
        ClickPath(path);
        RunFrames(40);
    }
    // Gives null when the path or the component is absent, so callers assert on it before use. The
    // raw pointer does not keep the screen alive.
    template <class T>
    static T* Root(const std::string& path) {
        auto* object = Platform::Ui::UiPath::Find(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Falls back to an empty string for an unset reference as well as for an unknown parameter, so
    // a broken binding shows up as a failed comparison and not as a crash.
    static std::string Param(
        const Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager>& params,
        const std::string& name) {
        return params ? params->GetParameterValue(name).value_or("") : "";
    }
    // Joins the event name and the dumped parameters into one string. The comparison is textual,
    // so the order of the keys matters as well as their values.
    [[nodiscard]] std::vector<std::string> SentActions() const {
        std::vector<std::string> sent;
        for (const auto& event : recorder->EventsOf<IVIPPopupUIActionAnalyticsEvent>()) {
            sent.push_back(event->EventName() + " " + event->Parameters().dump());
        }
        return sent;
    }

    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    // The save controller and the VIP double both receive this one object, which is why a test can
    // clear it directly or write through vip->Vip(). It must stay declared above them, as members
    // are initialised in order of declaration, and the same holds for clock.
    std::shared_ptr<GameSave::PlayerSave> document = std::make_shared<GameSave::PlayerSave>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves =
        std::make_shared<Quillmoor::Testing::MemorySaveController>(document);
    std::shared_ptr<FakeVIPController> vip = std::make_shared<FakeVIPController>(document, clock);
    std::shared_ptr<PassShop> shop = std::make_shared<PassShop>();
    std::shared_ptr<Flow> registry = std::make_shared<Flow>();
    std::shared_ptr<Platform::Di::Container> signals = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<Tarnwick::Quillmoor::Testing::RecordingGoogleAnalyticsController> google =
        std::make_shared<Tarnwick::Quillmoor::Testing::RecordingGoogleAnalyticsController>();
    std::shared_ptr<ShopAnalytics> shopAnalytics = std::make_shared<ShopAnalytics>();
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> recorder =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<VIPFlowController> flow;
    std::shared_ptr<VIPAnalyticsController> analytics;
    // Each entry is "context action", for example "end open"; the context tells which place led to
    // the purchase screen.
    std::vector<std::string> actions;
    Platform::Subscription actionsSub;
};

TEST_F(VIPFlowTest, AnEndedRunShowsItsPopupOnceAndProceedOpensThePurchaseScreenWithNoAdvertisementAfter) {
    vip->Saved(Hours(8 * 24), Hours(7 * 24));  // ended a day ago
    vip->Vip()->SetHasSeenEndUI(false);
    Make();
    // Initialize has to register exactly one idle handler; a second would run the step twice at
    // each idle point.
    ASSERT_EQ(registry->handlers.size(), 1u);

    auto step = flow->Handle(cts.Token());
    WaitFor(Ended);
    // Checked while the popup is still open, so the flag cannot have been written on closing. The
    // false fallback makes a flag that was never stored fail the check.
    EXPECT_EQ(vip->VIPSave().GetOrElse(nullptr)->HasSeenEndUI().GetOrElse(false), true)
        << "marked before it shows";
    EXPECT_TRUE(Shown(Ended + "/Content/ProceedButton"));
    Tap(Ended + "/Content/ProceedButton");
    WaitFor(Purchase);
    // Proceed hands over to the purchase screen under the context "end". The same Handle stays
    // pending through both screens and completes once the second is left.
    EXPECT_EQ(actions, std::vector<std::string>{"end open"});
    Tap(Purchase + "/Content/ExitButton");
    RunUntil([&] { return step.IsCompleted(); }, 300);

    EXPECT_EQ(actions, (std::vector<std::string>{"end open", "end close"}));
    EXPECT_FALSE(Shown(Ad + "/Content")) << "no advertisement in the run of the ended popup";
    // The block is set although no advertisement came up: an idle step that showed the ended popup
    // uses up the advertisement's turn too.
    EXPECT_TRUE(flow->BlockAdShowing());

    // The second idle point finds the flag already set, so it must finish without a tap within the
    // 30 frames.
    auto again = flow->Handle(cts.Token());
    RunFrames(30);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_FALSE(Shown(Ended + "/Content"));
}

TEST_F(VIPFlowTest, EveryActivationMarksTheEndPopupUnseenAndAPlayerWhoNeverBoughtNeverSeesIt) {
    Make();
    auto step = flow->Handle(cts.Token());
    RunFrames(10);
    EXPECT_FALSE(Shown(Ended + "/Content"));
    // With no purchase the flag must stay absent, not merely false. The HasValue test on the left
    // keeps the null fallback from being dereferenced when there is no VIP save at all.
    EXPECT_FALSE(vip->VIPSave().HasValue() && vip->VIPSave().GetOrElse(nullptr)->HasSeenEndUI().HasValue());

    vip->NewRun();
    // The fallback is true here so that an activation which stored nothing would fail instead of
    // passing as false.
    EXPECT_EQ(vip->VIPSave().GetOrElse(nullptr)->HasSeenEndUI().GetOrElse(true), false);
}

// One row of the advertisement's conditions. The save is emptied before each row, so a row does
// not depend on the ones above it.
struct AdCase {
    const char* name;
    bool unlocked;
    bool active;
    bool purchaseAllowed;
    int64_t lastSeenHoursAgo;    // < 0: never seen
    int64_t savedIntervalHours;  // 0: no saved settings (1 day)
    bool shown;
};

// The interval's end is inclusive: 20 h is under the default 24 h and shows nothing, while exactly
// 24 h shows it. With saved settings of 48 h, 30 h is too soon although it exceeds the default,
// and 49 h is enough, so the saved interval takes precedence over the default.
TEST_F(VIPFlowTest, TheAdvertisementComesAtTheFirstIdleWhenItsConditionsHoldAndClosingItStoresNow) {
    const AdCase cases[] = {
        {"never seen", true, false, true, -1, 0, true},
        {"locked", false, false, true, -1, 0, false},
        {"pass running", true, true, true, -1, 0, false},
        {"not for sale", true, false, false, -1, 0, false},
        {"seen 20 h ago, default day", true, false, true, 20, 0, false},
        {"seen 24 h ago, default day", true, false, true, 24, 0, true},
        {"seen 30 h ago, the last run's 2 days", true, false, true, 30, 48, false},
        {"seen 49 h ago, the last run's 2 days", true, false, true, 49, 48, true},
    };
    for (const AdCase& c : cases) {
        document->SetVIPSave({});
        vip->unlocked = c.unlocked;
        vip->purchaseAllowed = c.purchaseAllowed;
        vip->active.SetValue(c.active);
        if (c.lastSeenHoursAgo >= 0) {
            vip->Vip()->SetAdvertisementLastSeenTime(Now - Hours(c.lastSeenHoursAgo));
        }
        if (c.savedIntervalHours > 0) {
            VIPConfig saved;
            // The setting is in seconds: 48 h becomes 48 * 3600 = 172800.
            saved.SetAdIntervalInSeconds(c.savedIntervalHours * 3600);
            vip->Vip()->SetActiveConfig(saved);
        }
        // From the second row on, the previous row's controllers still exist and have to be
        // disposed before Make overwrites the pointers. On the first row both are null.
        if (flow) {
            flow->Dispose();
            analytics->Dispose();
        }
        Make();
        // A row that showed the advertisement has moved the clock on by an hour; this puts it back
        // so that the ages in the next row count from Now again.
        clock->SetUtcNow(Now);
        auto step = flow->Handle(cts.Token());
        RunFrames(60);
        EXPECT_EQ(Shown(Ad + "/Content"), c.shown) << c.name;
        if (c.shown) {
            // Separates the moment of opening from the moment of closing. The advertisement opened
            // at Now, so a stored value of Now + 1 h proves that the time is taken on closing.
            clock->Advance(Hours(1));
            Tap(Ad + "/Content/CloseButton");
            RunUntil([&] { return step.IsCompleted(); }, 300);
            EXPECT_EQ(vip->VIPSave().GetOrElse(nullptr)->AdvertisementLastSeenTime().GetOrElse(DateTime()),
                      Now + Hours(1))
                << c.name;
        }
        EXPECT_TRUE(step.IsCompleted()) << c.name;
        // Holds for rows that showed nothing as well: the first idle step sets the block whether
        // or not the conditions were met.
        EXPECT_TRUE(flow->BlockAdShowing()) << c.name;
        // Ends a running pass before the next row clears the save, since the old controllers are
        // still attached at that point.
        vip->active.SetValue(false);
    }
}

// The first Handle runs while locked, which sets the block without showing anything. Level 8
// leaves the block although the feature is unlocked by then, and level 7 lifts it, so the level is
// compared for equality and not as a minimum.
TEST_F(VIPFlowTest, OnlyALevelUpToExactlyTheUnlockLevelAllowsTheAdvertisementAgain) {
    vip->unlocked = false;
    Make();
    auto first = flow->Handle(cts.Token());
    RunFrames(10);
    ASSERT_TRUE(flow->BlockAdShowing());

    vip->unlocked = true;
    bus->Fire(PlayerLevel::PlayerLevelUpSignal{8});
    EXPECT_TRUE(flow->BlockAdShowing());
    bus->Fire(PlayerLevel::PlayerLevelUpSignal{7});
    EXPECT_FALSE(flow->BlockAdShowing());

    auto second = flow->Handle(cts.Token());
    WaitFor(Ad);
    Tap(Ad + "/Content/ProceedButton");
    WaitFor(Purchase);
    EXPECT_EQ(actions, std::vector<std::string>{"advertisement open"});
    // Leaving by the back key must report the same "close" action as the button does.
    backKey->pressed.Invoke();  // the back key is the exit button
    RunUntil([&] { return second.IsCompleted(); }, 300);
    EXPECT_EQ(actions, (std::vector<std::string>{"advertisement open", "advertisement close"}));
}

// The total of 140 fits 20 gems a day over seven days. Both taps reach the store double, the
// failed one included, so bought holds the unit twice and "shop click" appears twice between one
// open and one close.
TEST_F(VIPFlowTest, ThePurchaseScreenShowsThePerksAndPriceKeepsOpenAfterAFailureAndCountsEachClick) {
    Make();
    // The answers are used in order, one for each purchase attempt: the first tap fails and the
    // second succeeds.
    vip->answers = {ShopPurchaseResult::Failure, ShopPurchaseResult::Success};
    auto purchase = flow->RunVIPPurchaseFlow("shop", shop->unit, cts.Token());
    WaitFor(Purchase);
    auto* screen = Root<VIPInfoPurchaseUIRoot>(Purchase);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Param(screen->GemsParamManager, "NUMBER"), "20");
    EXPECT_EQ(Param(screen->BackpackSlotsParamManager, "NUMBER"), "4");
    EXPECT_EQ(Param(screen->MaxEnergyParamManager, "NUMBER"), "50");
    EXPECT_EQ(Param(screen->GemsTotalParamManager, "NUMBER"), "140");
    EXPECT_EQ(Param(screen->PriceParamManager, "PRICE"), "$4.99");
    EXPECT_FALSE(Shown(Purchase + "/Content/ActiveContainer"));

    Tap(Purchase + "/Content/PurchaseButton");
    // The failure is swallowed by the screen; the caller sees just the final result, which comes
    // after the second tap.
    EXPECT_FALSE(purchase.IsCompleted()) << "a failed purchase keeps the screen open";
    EXPECT_TRUE(Shown(Purchase + "/Content/PurchaseButton"));
    Tap(Purchase + "/Content/PurchaseButton");
    RunUntil([&] { return purchase.IsCompleted(); }, 300);

    EXPECT_EQ(purchase.Result(), ShopPurchaseResult::Success);
    EXPECT_EQ(vip->bought, (std::vector<std::string>{"vip_pass", "vip_pass"}));
    EXPECT_EQ(actions, (std::vector<std::string>{"shop open", "shop click", "shop click", "shop close"}));
    EXPECT_EQ(SentActions(),
              (std::vector<std::string>{R"(vip_ui_action {"context":"shop","action":"open"})",
                                        R"(vip_ui_action {"context":"shop","action":"click"})",
                                        R"(vip_ui_action {"context":"shop","action":"click"})",
                                        R"(vip_ui_action {"context":"shop","action":"close"})"}));
    EXPECT_EQ(shopAnalytics->calls, (std::vector<std::string>{"product open shop vip_pass VIP Pass",
                                                              "product close shop vip_pass VIP Pass"}));
}

// The run starts before Make, so the screen opens with a pass already active and shows the
// countdown that the previous test expects to be hidden.
TEST_F(VIPFlowTest, WhileAPassRunsThePurchaseScreenCountsDownAndAPurchaseMovesTheCountdownOnAWeek) {
    vip->NewRun();
    Make();
    auto purchase = flow->RunVIPPurchaseFlow("shop", shop->unit, cts.Token());
    WaitFor(Purchase);
    EXPECT_TRUE(Shown(Purchase + "/Content/ActiveContainer"));
    EXPECT_TRUE(Shown(Purchase + "/Content/ActiveContainer/ActiveDeadline"));
    const DateTime before = vip->expiry.Value().GetOrElse(DateTime());

    Tap(Purchase + "/Content/PurchaseButton");
    RunUntil([&] { return purchase.IsCompleted(); }, 300);
    // The week is added to the old expiry and not to the current time, so the remaining days are
    // kept: the new expiry is before + 168 h.
    EXPECT_EQ(vip->expiry.Value().GetOrElse(DateTime()), before + Hours(7 * 24));
}

// Dismissing the screen gives the same Failure as a declined purchase. The empty bought list is
// what shows that no purchase was tried.
TEST_F(VIPFlowTest, TheBackKeyClosesThePurchaseScreenWithFailure) {
    Make();
    auto purchase = flow->RunVIPPurchaseFlow("advertisement", shop->unit, cts.Token());
    WaitFor(Purchase);
    backKey->pressed.Invoke();
    RunUntil([&] { return purchase.IsCompleted(); }, 300);
    EXPECT_EQ(purchase.Result(), ShopPurchaseResult::Failure);
    EXPECT_TRUE(vip->bought.empty());
}

TEST_F(VIPFlowTest, WithoutThePassUnitAnErrorIsLoggedAndNothingOpens) {
    shop->missing = true;
    vip->Saved(Hours(8 * 24), Hours(7 * 24));
    vip->Vip()->SetHasSeenEndUI(false);
    Make();
    // Capturing starts after Make, so messages from building the controllers are not counted.
    const CommonTests::LogCapture logs;
    auto step = flow->Handle(cts.Token());
    WaitFor(Ended);
    Tap(Ended + "/Content/ProceedButton");
    RunUntil([&] { return step.IsCompleted(); }, 300);

    EXPECT_FALSE(Shown(Purchase + "/Content"));
    // Not even "end open" is raised: the unit is looked up before the opening is reported, and the
    // step still completes.
    EXPECT_TRUE(actions.empty());
    int errors = 0;
    for (const auto& entry : logs.Entries()) {
        errors += entry.message.find("VIP pass shop unit 'vip_pass' not found") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
}

// The ended popup still appears when nothing can be bought, but its sole way out here is the close
// button, which must complete the step.
TEST_F(VIPFlowTest, StoreProductsNotRetrievedHideTheEndedPopupsProceedButton) {
    vip->purchaseAllowed = false;
    vip->Saved(Hours(8 * 24), Hours(7 * 24));
    vip->Vip()->SetHasSeenEndUI(false);
    Make();
    auto step = flow->Handle(cts.Token());
    WaitFor(Ended);
    EXPECT_FALSE(Shown(Ended + "/Content/ProceedButton"));
    Tap(Ended + "/Content/CloseButton");
    RunUntil([&] { return step.IsCompleted(); }, 300);
}

TEST_F(VIPFlowTest, VipStatusFollowsNewRunsAndEndsButNotExtensions) {
    Make();
    EXPECT_EQ(google->UserProperty("vip_status").GetOrElse(""), "False")
        << "the first notification at start-up";
    std::vector<std::string> sent;
    // Subscribed after Make, so the analytics listener is already in place, and the values read
    // here show that the property is updated by the time later listeners run.
    const auto watch = vip->active.Subscribe(
        [&](const bool&) { sent.push_back(google->UserProperty("vip_status").GetOrElse("")); });
    // Drops whatever the subscription itself delivered, leaving the three calls below. Extend adds
    // no entry because the pass stays active throughout.
    sent.clear();
    vip->NewRun();
    vip->Extend();
    vip->End();
    EXPECT_EQ(sent, (std::vector<std::string>{"True", "False"}));
}

// Adds a shop tile built from its template without a shop around it. The tile's dependencies are
// not set here, because the flow it needs exists only after Make.
class BundleTileTest : public VIPFlowTest {
protected:
    void SetUp() override {
        VIPFlowTest::SetUp();
        Platform::Engine::GameObject* holder = Platform::Engine::GameObject::Create("Tiles");
        card = &VIPBundlePresenter::BuildTemplate(
            holder->AddComponent<Platform::Ui::RectTransform>().GetTransform(), "VIPBundle");
        tile = card->GetComponent<VIPBundlePresenter>();
    }
    Platform::Engine::GameObject* card = nullptr;
    VIPBundlePresenter* tile = nullptr;
};

TEST_F(BundleTileTest, TheTileSellsThroughTheFlowAndHidesItsBuyButtonWithoutStoreProducts) {
    Make();
    // The first Setup passes the services, the second the unit to sell; the second can be repeated
    // to refresh the tile.
    tile->Setup(vip, flow, clock, shop);
    tile->Setup(shop->unit);
    EXPECT_TRUE(tile->BuyButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tile->TimerContainer->ActiveSelf());
    EXPECT_TRUE(tile->PriceText->GetGameObject().ActiveSelf());

    // The wait has to begin before the press so that the click falls within the attempt.
    auto attempt = tile->WaitForPurchaseAttempt(cts.Token());
    tile->BuyButton->Press();
    WaitFor(Purchase);
    Tap(Purchase + "/Content/PurchaseButton");
    RunUntil([&] { return attempt.IsCompleted(); }, 300);
    EXPECT_EQ(attempt.Result().BoughtShopDataVariables.GetOrElse(nullptr), shop->unit);
    EXPECT_TRUE(tile->TimerContainer->ActiveSelf()) << "the running pass counts down";
    EXPECT_TRUE(tile->AddText->ActiveSelf());
    EXPECT_FALSE(tile->PriceText->GetGameObject().ActiveSelf());
    EXPECT_EQ(actions.front(), "shop open");

    vip->purchaseAllowed = false;
    // Changing the flag alone is not what the test relies on: the tile is set up again, and that
    // pass hides the button.
    tile->Setup(shop->unit);
    EXPECT_FALSE(tile->BuyButton->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VIP
