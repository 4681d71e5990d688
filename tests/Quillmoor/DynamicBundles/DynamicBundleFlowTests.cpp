/*
 * Drives a dynamic bundle flow through idle steps, a signal, badge clicks and purchases, and
 * checks when the popup opens, what is saved, which badge stands and which analytics go out. The
 * fixture wires the flow to recording doubles held by shared pointers, so a test changes the
 * offers or the clock, runs the flow, then reads the same doubles. Popups need frames to appear
 * and to close, so the tests start an action, pump frames, act on the screen and only then wait
 * for the task. Each test starts from a fresh save, which holds no popup time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Bundle/NewBundleUnlockedSignal.h"
#include "Quillmoor/DynamicBundles/DynamicBundleBadgeController.h"
#include "Quillmoor/DynamicBundles/DynamicBundleFlowController.h"
#include "Quillmoor/DynamicBundles/DynamicBundlesTestSupport.h"
#include "Quillmoor/DynamicBundles/GlobalDynamicBundleConfig.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIRoot.h"
#include "Quillmoor/GameSave/DynamicBundlesSave.h"
#include "Quillmoor/GameSave/IReadOnlyDynamicBundlesSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/ShopTestSupport.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"
#include "Quillmoor/UI/Badges/TimedBadge.h"
#include "Support/MemorySaveController.h"
#include "Support/ScreenFixture.h"
#include "Support/ShopFlowStub.h"

namespace Tarnwick::Quillmoor::DynamicBundles {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Async::Task;
using Testing::MakeOffer;

// Must match the name of the live popup object, since both IsPopupShown and the click path in the
// purchase test look it up by this string.
constexpr const char* Popup = "DynamicBundlesUIRoot.prefab(Clone)";

// Keeps only the product open and close events, in call order, each as one line such as "open
// BundleAdvertisementUI db_gold Bundles". The shop and purchase events are dropped, so they never
// appear in the exact list the purchase test compares.
class RecordingAnalytics final : public Shop::IShopAnalyticsController {
public:
    void SendOpenShopUIAction(const std::string&, const Text&) override {}
    void SendCloseShopUIAction(const std::string&, const Text&) override {}
    void SendOpenProductUIAction(const std::string& context, const std::string& productId,
                                 const std::string& category) override {
        sent.push_back("open " + context + " " + productId + " " + category);
    }
    void SendCloseProductUIAction(const std::string& context, const std::string& productId,
                                  const std::string& category) override {
        sent.push_back("close " + context + " " + productId + " " + category);
    }
    void SendStartPurchaseAction(const std::string&, const std::string&, const std::string&) override {}
    void SendSuccessPurchaseAction(const std::string&, const std::string&, const std::string&) override {}
    void SendFailPurchaseAction(const std::string&, const std::string&, const std::string&,
                                const Text&) override {}
    std::vector<std::string> sent;
};

// Records the collect popups asked for, and what the analytics had then.
class CollectingShopFlow final : public Quillmoor::Testing::ShopFlowStub {
public:
    Task<> ShowShopPurchaseCollectPopup(std::shared_ptr<Shop::ShopDataVariables> unit,
                                        Platform::Async::CancellationToken) override {
        // A null unit is recorded as an empty name, so the call still counts and the test fails on
        // its comparison instead of crashing here.
        collected.push_back(unit ? unit->shopDataName : "");
        // Counted at the moment of the call, because the order of events cannot be told afterwards
        // from two separate lists. The rfind with position 0 is a prefix test. Another call would
        // overwrite the count.
        closesBeforeCollect =
            static_cast<int>(std::count_if(analytics->sent.begin(), analytics->sent.end(),
                                           [](const std::string& s) { return s.rfind("close", 0) == 0; }));
        // Already complete, so the flow goes on at once without a collect screen to dismiss.
        return Task<>::CompletedTask();
    }
    // Has to be the same object the flow reports to, and set before any collect popup is asked
    // for, as the count dereferences it. SetUp does both.
    std::shared_ptr<RecordingAnalytics> analytics;
    std::vector<std::string> collected;
    // Stays -1 until a collect popup is asked for, which keeps "never asked" apart from "asked
    // before any close was sent", which is 0.
    int closesBeforeCollect = -1;
};

// Holds the badges in the order they were set up and applies no priority or limit, so tests can
// read the single expected badge at index 0.
class RecordingBadges final : public UI::Badges::IBadgeController {
public:
    void SetupBadge(std::shared_ptr<UI::Badges::ITimedBadge> badge) override {
        badges.push_back(std::move(badge));
    }
    void RemoveBadge(const std::shared_ptr<UI::Badges::ITimedBadge>& badge) override {
        // Compares pointers, not contents: only the very badge object that was set up is removed,
        // and an unknown one changes nothing.
        std::erase(badges, badge);
    }
    [[nodiscard]] Platform::Event<>& UpdateBadges() override { return updates; }
    [[nodiscard]] std::vector<std::shared_ptr<UI::Badges::ITimedBadge>> GetPrioritizedBadges(
        int) const override {
        return badges;
    }
    std::vector<std::shared_ptr<UI::Badges::ITimedBadge>> badges;
    Platform::Event<> updates;
};

// The flow over the real popup and badge controller, a scripted dynamic bundle controller, a save in
// memory, a fixed clock and a shop whose hidden section sells "db_gold" and "db_gems".
class DynamicBundleFlowTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Platform::Engine::Resources::RegisterText("SpriteCatalogs/DynamicBundleTierSpriteCatalog",
                                                  R"({"Catalog": []})");
        DynamicBundlesUIRoot::RegisterTemplate();
        world.time->SetUtcNow(Now);
        world.AddSection("Dynamic Bundles", {SoldUnit("db_gold"), SoldUnit("db_gems")});
        // Must be the recorder that is also passed to the flow below, or the close count would
        // always be 0.
        shopFlow->analytics = analytics;
        // Built before the flow, which takes it as an argument; tests also call it directly to
        // hide the badge.
        badge = std::make_shared<DynamicBundleBadgeController>(bundles, world.time, badges, nullptr);
        flow = std::make_shared<DynamicBundleFlowController>(
            bundles, nullptr, controller, world.time, saves,
            std::make_shared<DynamicBundleFlowController::SettingsOption>(
                std::shared_ptr<const IGlobalDynamicBundleConfig>(settings)),
            world.shop, blocks, shopFlow, badge, analytics, nullptr);
    }
    // One id serves as bundle id and product id, so the same string ties an offer to its shop unit
    // and to the analytics lines.
    static std::shared_ptr<Shop::ShopDataVariables> SoldUnit(const std::string& id) {
        auto unit = Shop::Testing::Unit(id, "RC", 0);
        unit->bundleId = id;
        unit->productId = id;
        return unit;
    }
    // One idle step; true when it showed the popup (closed here with the back key).
    bool Idle() {
        auto step = flow->Handle({});
        // The step cannot be awaited yet: with a popup up it finishes only after the popup closes,
        // so frames are run first and the result is read before the back key hides it.
        RunFrames(40);
        const bool shown = IsPopupShown();
        if (shown) {
            backButton->HandleAndroidBackButtonPressed();
        }
        RunUntil([&] { return step.IsCompleted(); });
        return shown;
    }
    static bool IsPopupShown() {
        // A popup that exists but is inactive counts as not shown.
        auto* popup = Platform::Ui::UiPath::Find(Popup);
        return popup != nullptr && popup->ActiveInHierarchy();
    }
    // Empty both when there is no dynamic bundles save and when the save holds no time yet.
    [[nodiscard]] Tarnwick::Common::Option<DateTime> PopupTime() const {
        const auto save = saves->save->DynamicBundlesSave().GetOrElse(nullptr);
        return save ? save->LastDynamicBundlesPopupTime() : Tarnwick::Common::Option<DateTime>();
    }

    const DateTime Now{2026, 12, 10, 12, 0, 0, 0, Platform::DateTimeKind::Utc};
    Shop::Testing::ShopWorld world;
    std::shared_ptr<Testing::ScriptedDynamicBundles> bundles =
        std::make_shared<Testing::ScriptedDynamicBundles>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    // The last value is the popup cooldown in seconds: after a popup, an idle step at 3599 shows
    // nothing and one at 3600 shows it again.
    std::shared_ptr<GlobalDynamicBundleConfig> settings =
        std::make_shared<GlobalDynamicBundleConfig>(9, 86400, 3600);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<CollectingShopFlow> shopFlow = std::make_shared<CollectingShopFlow>();
    std::shared_ptr<RecordingBadges> badges = std::make_shared<RecordingBadges>();
    std::shared_ptr<DynamicBundleBadgeController> badge;
    // Declared last, so it is released first, while the doubles and the world above still exist.
    std::shared_ptr<DynamicBundleFlowController> flow;
};

TEST_F(DynamicBundleFlowTest, AnUnseenBundleOpensThePopupInsideTheCooldownAndOnlyOnce) {
    bundles->offers = {MakeOffer("db_gold", 1, Now + TimeSpan::FromHours(2))};
    // Marked as seen, so the first popup opens because no popup time is stored, not because the
    // bundle is new.
    bundles->offers[0].model->SetHasBeenSeen(true);
    ASSERT_TRUE(Idle());
    bundles->offers.push_back(MakeOffer("db_gems", 2, Now + TimeSpan::FromHours(2)));
    world.time->Advance(TimeSpan::FromSeconds(10));
    EXPECT_TRUE(Idle()) << "unseen, inside the cooldown";
    EXPECT_TRUE(bundles->offers[1].model->HasBeenSeen());
    // The second popup moved the stored time on by 10 seconds, so the cooldown now counts from
    // there.
    EXPECT_EQ(PopupTime().GetOrElse(DateTime()), Now + TimeSpan::FromSeconds(10));
    EXPECT_FALSE(Idle()) << "seen now, and the cooldown runs";
}

TEST_F(DynamicBundleFlowTest, SeenBundlesShowAgainOnceTheCooldownHasPassedEqualCounting) {
    bundles->offers = {MakeOffer("db_gold", 1, Now + TimeSpan::FromHours(3))};
    ASSERT_TRUE(Idle());
    world.time->Advance(TimeSpan::FromSeconds(3599));
    // This refused step must not store a new popup time, or the step one second later would be
    // refused too.
    EXPECT_FALSE(Idle());
    world.time->Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Idle());
}

TEST_F(DynamicBundleFlowTest, WithoutActiveBundlesTheBadgeHidesAndNoPopupTimeIsStored) {
    bundles->offers = {MakeOffer("db_gold", 1, Now + TimeSpan::FromHours(3))};
    // Puts a badge up first, so that its removal by the idle step can be seen.
    flow->UpdateBadge();
    ASSERT_EQ(badges->badges.size(), 1U);
    bundles->offers.clear();
    EXPECT_FALSE(Idle());
    EXPECT_TRUE(badges->badges.empty());
    EXPECT_FALSE(PopupTime().HasValue());
    // Asked for directly, the flow must also finish by itself with no offers, as nothing here
    // closes a popup.
    auto showing = flow->ShowDynamicBundles({});
    RunUntil([&] { return showing.IsCompleted(); });
    EXPECT_FALSE(PopupTime().HasValue());
}

TEST_F(DynamicBundleFlowTest, AfterATieredBundleStartsOnlyTheBadgeOpensThePopup) {
    bundles->offers = {MakeOffer("db_gold", 1, Now + TimeSpan::FromHours(3))};
    flow->HandleNewBundleUnlockedSignal(Bundle::NewBundleUnlockedSignal{});
    // The offer is unseen and no popup time is stored, which would open the popup in any other
    // test; the signal alone holds it back.
    EXPECT_FALSE(Idle());
    // A day is far past the 3600 second cooldown, so waiting does not lift the block.
    world.time->Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(Idle());
    ASSERT_EQ(badges->badges.size(), 1U);
    const auto click = badges->badges[0]->BadgeClicked().GetOrElse(nullptr);
    ASSERT_TRUE(click);
    click();
    RunFrames(40);
    // Left open on purpose: the screens go with the fixture, and the flow's wait must not keep the popup
    // (the leak check catches it).
    EXPECT_TRUE(IsPopupShown());
}

TEST_F(DynamicBundleFlowTest, APurchaseShowsTheCollectPopupAndClosesTheOthersInTheAnalytics) {
    bundles->offers = {MakeOffer("db_gold", 1, Now + TimeSpan::FromHours(3)),
                       MakeOffer("db_gems", 2, Now + TimeSpan::FromHours(3))};
    // Scripts the unit the purchase yields; it has to be set before the button is clicked.
    bundles->bought = world.shop->GetShopUnitData("db_gold");
    auto showing = flow->ShowDynamicBundles({});
    RunFrames(40);
    ASSERT_TRUE(ClickPath(std::string(Popup) + "/Content/Slots/DynamicBundle1/BuyButton"));
    RunUntil([&] { return showing.IsCompleted(); });
    EXPECT_EQ(shopFlow->collected, std::vector<std::string>{"db_gold"});
    // The close events come after the collect popup, and the list below shows that the bought
    // bundle gets none: only db_gems is closed.
    EXPECT_EQ(shopFlow->closesBeforeCollect, 0);
    EXPECT_EQ(analytics->sent, (std::vector<std::string>{"open BundleAdvertisementUI db_gold Bundles",
                                                         "open BundleAdvertisementUI db_gems Bundles",
                                                         "close BundleAdvertisementUI db_gems Bundles"}));
}

TEST_F(DynamicBundleFlowTest, TheBadgeKeepsItsFirstDeadlineAndNeverExpiresWithoutEndTimes) {
    bundles->offers = {MakeOffer("db_gold", 1, Now + TimeSpan::FromHours(1)),
                       MakeOffer("db_gems", 2, Now + TimeSpan::FromHours(2))};
    flow->UpdateBadge();
    ASSERT_EQ(badges->badges.size(), 1U);
    // With ends at one and two hours the badge takes the later one.
    EXPECT_EQ(badges->badges[0]->Expiration(), Now + TimeSpan::FromHours(2));
    bundles->offers.push_back(MakeOffer("later", 1, Now + TimeSpan::FromHours(5)));
    // A badge is already up, so the new five hour offer does not move its deadline.
    flow->UpdateBadge();
    ASSERT_EQ(badges->badges.size(), 1U);
    EXPECT_EQ(badges->badges[0]->Expiration(), Now + TimeSpan::FromHours(2));

    bundles->offers = {MakeOffer("db_gold", 1, {})};
    // Without hiding it first, the standing badge would keep its two hour deadline and the offer
    // without an end time would not be looked at.
    badge->HideBadge();
    flow->UpdateBadge();
    ASSERT_EQ(badges->badges.size(), 1U);
    EXPECT_EQ(badges->badges[0]->Expiration(), DateTime::MaxValue());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::DynamicBundles
