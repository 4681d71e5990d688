/*
 * Checks the cheat that opens the dynamic bundle popup with made-up bundles. The first fixture
 * runs it over the screen framework, pumps frames until the popup is visible and reads the widgets
 * by their path; cancelling the context has to close the popup again. The second fixture tests
 * FakeBundle by itself on a clock that moves only when the test moves it. Time matters in both,
 * since a fake offer ends 20 seconds after the device clock's time at the moment its model is
 * read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/IDeviceClock.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/DynamicBundles/Cheats/ShowFakeDynamicBundlePopupCheat.h"
#include "Quillmoor/DynamicBundles/DynamicBundlesTestSupport.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIHandle.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIRoot.h"
#include "Quillmoor/Shop/ShopTestSupport.h"
#include "Support/RecordingUIRootController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::DynamicBundles {
namespace {

using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;
using Platform::DateTime;
using Platform::TimeSpan;
using Reward = PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId;

constexpr const char* Slot = "DynamicBundlesUIRoot.prefab(Clone)/Content/Slots/DynamicBundle";

// The button over the real screen framework, its requests recorded; the game's clock follows the device's.
class ShowFakeDynamicBundlePopupCheatTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        DynamicBundlesUIRoot::RegisterTemplate();
        world.time->Follow();
        // Wraps the fixture's controller, so a request is recorded and the popup is really shown
        // as well.
        screens = std::make_shared<Quillmoor::Testing::RecordingUIRootController>(controller);
        // The cheat holds a token from `context`, so cancelling that source plays the end of the
        // game context.
        cheat = std::make_shared<ShowFakeDynamicBundlePopupCheat>(
            screens, bundles, world.time, world.shop,
            std::make_shared<Platform::Async::CancellationToken>(context.Token()), blocks);
    }
    void TearDown() override {
        // Cancelled while the screen framework still exists; the frames after it give an open
        // popup time to close before the base takes the framework down.
        context.Cancel();
        RunFrames(3);
        ScreenFixture::TearDown();
    }
    // Slots count from 1: SlotPath(2, "Timer") ends in "DynamicBundle2/Timer", and an empty part
    // gives the slot itself.
    static std::string SlotPath(int slot, const std::string& part) {
        return std::string(Slot) + std::to_string(slot) + (part.empty() ? "" : "/" + part);
    }
    static Platform::Engine::GameObject* At(const std::string& path) {
        return Platform::Ui::UiPath::Find(path);
    }
    // An object that does not exist counts as not shown, so RunUntil can poll this before the
    // popup has been created.
    static bool Shown(const std::string& path) {
        auto* object = At(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    static std::string Text(const std::string& path) {
        auto* object = At(path);
        auto* text = object != nullptr ? object->GetComponent<Platform::Ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // The row is checked before its children, so cells left active inside a hidden row add
    // nothing; a missing row gives 0.
    static int Cells(const std::string& row) {
        int shown = 0;
        if (auto* object = At(row); object != nullptr && object->ActiveInHierarchy()) {
            for (int i = 0; i < object->GetTransform().ChildCount(); ++i) {
                shown += object->GetTransform().GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
            }
        }
        return shown;
    }

    Shop::Testing::ShopWorld world;
    std::shared_ptr<Testing::ScriptedDynamicBundles> bundles =
        std::make_shared<Testing::ScriptedDynamicBundles>();
    Platform::Async::CancellationTokenSource context;
    std::shared_ptr<Quillmoor::Testing::RecordingUIRootController> screens;
    std::shared_ptr<ShowFakeDynamicBundlePopupCheat> cheat;
};

TEST_F(ShowFakeDynamicBundlePopupCheatTest, ThePopupShowsTheThreeMadeUpBundlesInTierOrder) {
    cheat->ExecuteAction();
    ASSERT_EQ(screens->requests.size(), 1U);
    const auto& request = screens->requests.front();
    EXPECT_EQ(request.rootType, std::type_index(typeid(DynamicBundlesUIRoot)));
    EXPECT_TRUE(request.isBlocking);
    EXPECT_FALSE(request.templateName.HasValue());
    const auto handle = std::dynamic_pointer_cast<DynamicBundlesUIHandle>(request.handle);
    ASSERT_NE(handle, nullptr);
    std::vector<std::string> identifiers;
    for (const auto& bundle : handle->ActiveBundles) {
        identifiers.push_back(bundle->Identifier());
    }
    // All three share one identifier, so the slots are told apart by term, amounts and cell count
    // below.
    EXPECT_EQ(identifiers, (std::vector<std::string>{"FakeBundle", "FakeBundle", "FakeBundle"}));

    RunUntil([] { return Shown(SlotPath(3, "BuyButton")); });
    EXPECT_TRUE(controller->HasAnyBlockingUI());
    struct Expected {
        const char* term;
        const char* coins;
        const char* gems;
        int items;
    };
    // One row per slot, in the tier order 1, 3, 6. The last number is the count of item cells over
    // both rows.
    const std::vector<Expected> expected{{"Popups/DynamicBundles/Tier1", "1000", "10000", 3},
                                         {"Popups/DynamicBundles/Tier3", "10", "0", 6},
                                         {"Popups/DynamicBundles/Tier6", "0", "99", 5}};
    for (int slot = 1; slot <= 3; ++slot) {
        const Expected& e = expected[static_cast<std::size_t>(slot - 1)];
        EXPECT_EQ(At(SlotPath(slot, "Title"))->GetComponent<Platform::Localization::Localize>()->Term(),
                  e.term);
        EXPECT_EQ(Text(SlotPath(slot, "CoinsDisplay/Amount")), e.coins) << slot;
        EXPECT_EQ(Text(SlotPath(slot, "GemsDisplay/Amount")), e.gems) << slot;
        // Only the sum of the two rows is checked, so the way items are split between them may
        // change.
        EXPECT_EQ(Cells(SlotPath(slot, "FirstItemRow")) + Cells(SlotPath(slot, "SecondItemRow")), e.items)
            << slot;
        // About 20 s left: the frames since the show have passed on the same clock.
        const std::string timer = Text(SlotPath(slot, "Timer"));
        EXPECT_TRUE(timer == "20" || timer == "19") << slot << ": " << timer;
    }
    // Nothing of them reached the save.
    EXPECT_EQ(world.saves->commands, 0);
}

TEST_F(ShowFakeDynamicBundlePopupCheatTest, TheContextEndingClosesThePopup) {
    cheat->ExecuteAction();
    RunUntil([] { return Shown(SlotPath(1, "BuyButton")); });
    context.Cancel();
    // The root object has to be gone, not merely hidden, and its hold on blocking UI with it.
    RunUntil([] { return At("DynamicBundlesUIRoot.prefab(Clone)") == nullptr; });
    EXPECT_FALSE(controller->HasAnyBlockingUI());
}

// Time stands still until a test changes `now`, so end times can be compared exactly.
class SteppedClock final : public Platform::IDeviceClock {
public:
    [[nodiscard]] DateTime UtcNow() const override { return now; }
    [[nodiscard]] TimeSpan LocalOffset(DateTime /*utc*/) const override { return {}; }
    DateTime now{2026, 12, 30, 10, 0, 0, 0, Platform::DateTimeKind::Utc};
};

class FakeBundleTest : public ::testing::Test {
protected:
    // The device clock is global, so TearDown resets it; otherwise later tests would run on the
    // stepped one.
    void SetUp() override { Platform::DeviceClock::Set(clock); }
    void TearDown() override { Platform::DeviceClock::Reset(); }
    std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
};

TEST_F(FakeBundleTest, EachReadOfTheSettingsIsANewEqualDefinition) {
    // The arguments are tier, coins, gems and the number of resources, so this bundle has six
    // equal rewards.
    const ShowFakeDynamicBundlePopupCheat::FakeBundle bundle(3, 10, 0, 6);
    const DynamicBundleDataConfig& first = bundle.Settings();
    const DynamicBundleDataConfig& second = bundle.Settings();
    // Both references are read after the second call, so a new read must not replace or destroy
    // the definition that an earlier read returned.
    EXPECT_NE(&first, &second);
    for (const DynamicBundleDataConfig* settings : {&first, &second}) {
        EXPECT_EQ(settings->Tier, 3);
        EXPECT_EQ(settings->Coins, 10);
        EXPECT_EQ(settings->Gems, 0);
        EXPECT_EQ(settings->Resources, std::vector<Reward>(6, Reward("Tool1", 1234, Kind::Item)));
        EXPECT_EQ(settings->Identifier, "");
    }
    EXPECT_EQ(bundle.Identifier(), "FakeBundle");
}

TEST_F(FakeBundleTest, EachReadOfTheModelEndsTwentySecondsAfterTheDeviceClock) {
    const ShowFakeDynamicBundlePopupCheat::FakeBundle bundle(1, 1000, 10000, 3);
    const IReadOnlyDynamicBundleSave& first = bundle.Model();
    // The first model was read at 10:00:00 and keeps its end of 10:00:20 although the clock moves
    // on. The second is read at 10:05:00 and ends at 10:05:20.
    clock->now += TimeSpan::FromMinutes(5);
    const IReadOnlyDynamicBundleSave& second = bundle.Model();
    EXPECT_EQ(first.EndTime(), Tarnwick::Common::Option<DateTime>(DateTime(2026, 12, 30, 10, 0, 20, 0)));
    EXPECT_EQ(second.EndTime(), Tarnwick::Common::Option<DateTime>(DateTime(2026, 12, 30, 10, 5, 20, 0)));
    // A fake offer is not marked active even though its end lies ahead; the popup test above shows
    // such offers all the same.
    EXPECT_FALSE(second.IsActive());
    EXPECT_FALSE(second.IsBought());
    EXPECT_EQ(second.Identifier(), "");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::DynamicBundles
