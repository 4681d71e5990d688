/*
 * Shows the dynamic bundles popup in the screen framework and checks what a player would see and
 * what the popup returns. A test fills the scripted controller's offers, calls ShowPopup, then
 * looks up objects by path or clicks them. Offers must be set before ShowPopup, because the list
 * of active bundles is taken at that moment. Time is faked, so timers move when a test advances
 * the clock and runs frames. Purchases go through the same scripted controller, which can answer
 * at once or wait for the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/DynamicBundles/DynamicBundlesTestSupport.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlePresenter.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundleViewTemplate.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIHandle.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIRoot.h"
#include "Quillmoor/Shop/ShopTestSupport.h"
#include "Support/FakeTimeController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::DynamicBundles {
namespace {

using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;
using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Engine::LogType;
using Testing::MakeOffer;

// The path stops before the slot number, which SlotPath appends; the slots count from 1.
constexpr const char* Slot = "DynamicBundlesUIRoot.prefab(Clone)/Content/Slots/DynamicBundle";

// The popup in the real screen framework over a shop whose hidden section sells "db_gold" and "db_gems".
class DynamicBundlesPopupTest : public Quillmoor::Testing::ScreenFixture {
protected:
    // The catalog has pictures for tiers 1 and 7 alone, so a test that checks a picture key has to
    // use one of these. The clock starts at Now, from which the offers' end times are reckoned.
    void SetUp() override {
        ScreenFixture::SetUp();
        Platform::Engine::Resources::RegisterText(
            DynamicBundleViewTemplate::TierSpriteCatalogPath,
            R"({"Catalog": [{"Key": "Tier_1", "Sprite": "Test/Tier1"}, {"Key": "Tier_7", "Sprite": "Test/Tier7"}]})");
        DynamicBundlesUIRoot::RegisterTemplate();
        world.time->SetUtcNow(Now);
        world.AddSection("Dynamic Bundles", {SoldUnit("db_gold"), SoldUnit("db_gems")});
    }

    // One string serves as unit, bundle and product id, so a test can name the offer, the shop
    // unit and the recorded purchase with the same literal.
    static std::shared_ptr<Shop::ShopDataVariables> SoldUnit(const std::string& id) {
        auto unit = Shop::Testing::Unit(id, "RC", 0);
        unit->bundleId = id;
        unit->productId = id;
        return unit;
    }
    std::shared_ptr<DynamicBundlesUIHandle> ShowPopup() {
        return Show<DynamicBundlesUIRoot>(std::make_shared<DynamicBundlesUIHandle>(
            bundles->GetActiveBundles(), bundles, world.time, world.shop, blocks));
    }
    static Platform::Engine::GameObject* At(const std::string& path) {
        return Platform::Ui::UiPath::Find(path);
    }
    // Asks for activity in the whole hierarchy, so an object under a hidden parent counts as
    // hidden. A path that finds nothing also gives false.
    static bool Shown(const std::string& path) {
        auto* object = At(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    static std::string Text(const std::string& path) {
        auto* object = At(path);
        auto* text = object != nullptr ? object->GetComponent<Platform::Ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // A hidden row counts as 0 whatever its children say. In a visible row a child's own flag is
    // enough, since its parents are known to be active.
    static int Cells(const std::string& row) {
        int shown = 0;
        if (auto* object = At(row); object != nullptr && object->ActiveInHierarchy()) {
            for (int i = 0; i < object->GetTransform().ChildCount(); ++i) {
                shown += object->GetTransform().GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
            }
        }
        return shown;
    }
    // Input blocks of a bundle view's purchase still held.
    [[nodiscard]] int PurchaseBlocks() const {
        // Filters by label, so input blocks held for other reasons do not disturb the count.
        int held = 0;
        for (const auto& label : blocks->HeldLabels()) {
            held += label.find("WaitForPurchaseAttempt") != std::string::npos ? 1 : 0;
        }
        return held;
    }
    // An empty part names the slot itself: slot 2 with "" ends in "DynamicBundle2", slot 1 with
    // "Timer" ends in "DynamicBundle1/Timer".
    static std::string SlotPath(int slot, const std::string& part) {
        return std::string(Slot) + std::to_string(slot) + (part.empty() ? "" : "/" + part);
    }

    const DateTime Now{2026, 12, 10, 12, 0, 0, 0, Platform::DateTimeKind::Utc};
    Shop::Testing::ShopWorld world;
    // Shared with the popup's handle, so a test can change the script or read the recorded
    // purchases while the popup is open.
    std::shared_ptr<Testing::ScriptedDynamicBundles> bundles =
        std::make_shared<Testing::ScriptedDynamicBundles>();
};

TEST_F(DynamicBundlesPopupTest, MoreBundlesThanSlotsAreCutWithOneWarningAndUnusedSlotsHide) {
    // Four offers meet three slots, so one bundle has no place and the warning must appear once.
    for (const char* id : {"a", "b", "c", "d"}) {
        bundles->offers.push_back(MakeOffer(id, 1, Now + TimeSpan::FromHours(1)));
    }
    auto popup = ShowPopup();
    EXPECT_EQ(
        Logs().Count(
            LogType::Warning,
            "Unable to show all active bundles to the user: Not enough configured bundle slots in the UI"),
        1);
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(Shown(SlotPath(slot, ""))) << slot;
    }
    // The first popup must have completed before the next is shown, as both are looked up under
    // the same clone name.
    backButton->HandleAndroidBackButtonPressed();
    RunUntil([&] { return popup->OnComplete().IsCompleted(); });

    bundles->offers.resize(1);
    ShowPopup();
    EXPECT_TRUE(Shown(SlotPath(1, "")));
    EXPECT_FALSE(Shown(SlotPath(2, "")));
    EXPECT_FALSE(Shown(SlotPath(3, "")));
}

TEST_F(DynamicBundlesPopupTest, ItemsFillTheFirstRowUpToTwoAndSplitLargerListsWithTheExtraOneFirst) {
    struct Case {
        int entries;
        int first;
        int second;
    };
    // Five entries split into 3 and 2 and four into 2 and 2, but two stay together in the first
    // row instead of splitting into 1 and 1.
    for (const Case& c : std::vector<Case>{{5, 3, 2}, {4, 2, 2}, {2, 2, 0}, {1, 1, 0}, {0, 0, 0}}) {
        Testing::Rewards items;
        for (int i = 0; i < c.entries; ++i) {
            items.emplace_back("Tool" + std::to_string(i + 1), 1, Kind::Item);
        }
        bundles->offers = {MakeOffer("db_gold", 1, Now + TimeSpan::FromHours(1), items)};
        auto popup = ShowPopup();
        EXPECT_EQ(Cells(SlotPath(1, "FirstItemRow")), c.first) << c.entries;
        EXPECT_EQ(Cells(SlotPath(1, "SecondItemRow")), c.second) << c.entries;
        backButton->HandleAndroidBackButtonPressed();
        RunUntil([&] { return popup->OnComplete().IsCompleted(); });
    }
}

TEST_F(DynamicBundlesPopupTest, OnlyTheResourcesItHoldsShowWithTheirAmounts) {
    // The last two arguments are coins and gems, so this offer has no coins and 250 gems.
    bundles->offers = {MakeOffer("db_gems", 2, Now + TimeSpan::FromHours(1), {}, 0, 250)};
    ShowPopup();
    EXPECT_TRUE(Shown(SlotPath(1, "GemsDisplay")));
    EXPECT_EQ(Text(SlotPath(1, "GemsDisplay/Amount")), "250");
    EXPECT_FALSE(Shown(SlotPath(1, "CoinsDisplay")));
    // The hidden coins display still has its amount written, as "0".
    EXPECT_EQ(Text(SlotPath(1, "CoinsDisplay/Amount")), "0");
}

TEST_F(DynamicBundlesPopupTest, TheTierPicksThePictureKeyAndTheTitleWithTierOneForUnknownTiers) {
    bundles->offers = {MakeOffer("a", 7, Now + TimeSpan::FromHours(1)),
                       MakeOffer("b", 3, Now + TimeSpan::FromHours(1))};
    ShowPopup();
    auto* tier = At(SlotPath(1, "TierImage"))->GetComponent<Platform::Ui::Image>();
    ASSERT_NE(tier->GetSprite(), nullptr);
    EXPECT_EQ(tier->GetSprite()->Key(), "Test/Tier7");
    // Picture and title fall back separately: tier 7 finds its own picture in the catalog, yet its
    // title uses the Tier1 term. Tier 3 has its own title.
    EXPECT_EQ(At(SlotPath(1, "Title"))->GetComponent<Platform::Localization::Localize>()->Term(),
              "Popups/DynamicBundles/Tier1");
    EXPECT_EQ(At(SlotPath(2, "Title"))->GetComponent<Platform::Localization::Localize>()->Term(),
              "Popups/DynamicBundles/Tier3");
}

TEST_F(DynamicBundlesPopupTest, AnEndedBundleShowsDashesAndCanStillBeBought) {
    bundles->offers = {MakeOffer("db_gold", 1, Now + TimeSpan::FromSeconds(2))};
    // A unit set here makes the scripted Buy succeed with it; left null, the purchase would answer
    // with nothing bought.
    bundles->bought = world.shop->GetShopUnitData("db_gold");
    auto popup = ShowPopup();
    EXPECT_EQ(Text(SlotPath(1, "Timer")), "02");
    // Moving the clock 3 seconds passes the 2-second end. The frames that follow give the label
    // time to refresh, since advancing the clock draws nothing itself.
    world.time->Advance(TimeSpan::FromSeconds(3));
    RunFrames(40);
    EXPECT_EQ(Text(SlotPath(1, "Timer")), DynamicBundlePresenter::EndedTimerText);

    ASSERT_TRUE(ClickPath(SlotPath(1, "BuyButton")));
    RunUntil([&] { return popup->OnResult().IsCompleted(); });
    // Compares pointers, so the popup must hand back the very unit the controller answered with.
    EXPECT_EQ(popup->OnResult().Result().BoughtShopDataVariables.GetOrElse(nullptr), bundles->bought);
    EXPECT_EQ(bundles->purchases, std::vector<std::string>{"db_gold"});
    EXPECT_EQ(PurchaseBlocks(), 0);
}

TEST_F(DynamicBundlesPopupTest, AFailedPurchaseKeepsThePopupAndReleasesTheBlockAndBackClosesWithNothing) {
    bundles->offers = {MakeOffer("db_gold", 1, Now + TimeSpan::FromHours(1))};
    // With hold set the purchase stays open after the click, which lets the test observe the input
    // block while it is held.
    bundles->hold = true;
    auto popup = ShowPopup();
    ASSERT_TRUE(ClickPath(SlotPath(1, "BuyButton")));
    RunFrames(3);
    EXPECT_EQ(PurchaseBlocks(), 1) << "the purchase blocks input";
    // Has to come after the click, because Buy puts a new completion source into pending. The
    // empty result means that nothing was bought, so the popup must stay open.
    bundles->pending.TrySetResult({});
    RunFrames(5);
    EXPECT_FALSE(popup->OnResult().IsCompleted());
    EXPECT_EQ(PurchaseBlocks(), 0);

    backButton->HandleAndroidBackButtonPressed();
    RunUntil([&] { return popup->OnResult().IsCompleted(); });
    EXPECT_FALSE(popup->OnResult().Result().BoughtShopDataVariables.HasValue());
}

TEST_F(DynamicBundlesPopupTest, AnUnsupportedKindIsLoggedAndItsCellLeftEmpty) {
    bundles->offers = {MakeOffer("db_gold", 1, Now + TimeSpan::FromHours(1),
                                 {{"Tool1", 1, Kind::Item}, {"", 50, Kind::Energy}})};
    ShowPopup();
    // Adds the two log types, so the message may be logged as an error or as an exception, but
    // just once in total.
    EXPECT_EQ(Logs().Count(LogType::Error, "Trying to show not supported item type Energy") +
                  Logs().Count(LogType::Exception, "Trying to show not supported item type Energy"),
              1);
    // The Energy entry still takes up a visible cell beside the tool, so the count is 2 and not 1.
    EXPECT_EQ(Cells(SlotPath(1, "FirstItemRow")), 2);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::DynamicBundles
