/*
 * Runs the items controller through merges, upgrades and idle moments and checks when it shows the
 * star level intro. The intro belongs to an item one level below a star or, at idle, to a
 * discovered chain that reaches one; it leads on to the info screen of that chain. A seen flag in
 * the save is shared by all three triggers, so the intro comes up once per player and not once per
 * chain. The last test uses recording doubles instead of screens and checks only what the
 * controller registers and removes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemScreensTestSupport.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/GameSave/Commands/Discovery/DiscoverItemCommand.h"
#include "Quillmoor/Gameplay/GameplayEvents/ItemUpgradeInfo.h"
#include "Quillmoor/Items/UI/ChainLinkPartPresenter.h"
#include "Quillmoor/Items/UI/ItemChainPresenter.h"
#include "Quillmoor/Items/UI/ItemInfoUIRoot.h"
#include "Quillmoor/Items/UI/ItemStarLevelTutorialUIRoot.h"

namespace Tarnwick::Quillmoor::Items::Tests {
namespace {

using GameSave::General::Commands::Discovery::DiscoverItemCommand;
using UI::ItemInfoUIRoot;
using UI::ItemStarLevelTutorialUIRoot;

// Tool 1 to 5 with a star on Tool5; Cleaning 1 to 3 with a star on Cleaning3; Plant 1 to 2.
class StarLevelIntroTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        for (int level = 1; level <= 4; ++level) {
            Add(Define("Tool" + std::to_string(level), "Tool", level));
        }
        Add(WithStar(Define("Tool5", "Tool", 5), 1));
        Add(Define("Cleaning1", "Cleaning", 1));
        Add(Define("Cleaning2", "Cleaning", 2));
        Add(WithStar(Define("Cleaning3", "Cleaning", 3), 1));
        Add(Define("Plant1", "Plant", 1));
        Add(Define("Plant2", "Plant", 2));
        Start();
    }
    // Gives null when no defined item has the id, so ids must match those added in SetUp exactly.
    [[nodiscard]] ItemPtr Item(const std::string& id) const {
        for (const auto& item : items) {
            if (item->ID() == id) {
                return item;
            }
        }
        return nullptr;
    }
    // Writes the discovery straight into the save, without a merge or an upgrade. The order of the
    // calls matters to the idle tests.
    void Discover(const std::string& type, int level) {
        saves->ModifySave(DiscoverItemCommand(type, level), false);
    }
    // The item the info screen on top highlights.
    [[nodiscard]] std::string Highlighted() const {
        for (const auto& entry : Top<ItemInfoUIRoot>().ItemChainPresenter->Presenters) {
            // An entry counts only if it is active itself as well as its marker; a hidden entry
            // may still have its marker switched on.
            if (entry->SelectedObject->ActiveSelf() && entry->GetGameObject().ActiveSelf()) {
                return entry->ItemNumberLabel->GetText();
            }
        }
        return "";
    }
    // The intro must already be the top screen, so tests wait for it to be idle first. Anything
    // other than "Ok" and "Back" presses the background.
    void Dismiss(const std::string& how) {
        auto& intro = Top<ItemStarLevelTutorialUIRoot>();
        if (how == "Ok") {
            intro.OkButton->Press();
        } else if (how == "Back") {
            PressBack();
        } else {
            intro.BackgroundButton->Press();
        }
    }
};

TEST_F(StarLevelIntroTest, AMergeJustBelowAStarSavesTheFlagSendsTheEventThenShowsTheIntroAndThenTheChain) {
    auto flow = controller->Handle(Item("Tool4"), Platform::Engine::Vector2(0, 0), cts.Token());
    // Compared before the test runs a frame: the flag and the event must be done by the time
    // Handle returns, not when the screen opens.
    EXPECT_EQ(log, (Log{"analytics, seen saved"}));
    EXPECT_EQ(saves->saveRequests, 1);
    WaitForIdle<ItemStarLevelTutorialUIRoot>();
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ItemStarLevelTutorialUIRoot(Clone)"}));

    Dismiss("Ok");
    WaitForIdle<ItemInfoUIRoot>();
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ItemInfoUIRoot(Clone)"}));
    EXPECT_EQ(Highlighted(), "4") << "the merged item's chain, not the star's";
    EXPECT_FALSE(flow.IsCompleted()) << "the flow lasts until the chain is closed";

    PressBack();
    RunUntil([&] { return flow.IsCompleted(); });
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
}

TEST_F(StarLevelIntroTest, AnUpgradeJustBelowAStarShowsItToo) {
    // Cleaning2 is one level below the starred Cleaning3, so the upgrade overload has to pass the
    // same check as a merge does.
    auto flow = controller->Handle(
        Gameplay::ItemUpgradeInfo(Item("Cleaning2"), "Cleaning1", "Cleaning2", false, false, false, 0, ""),
        cts.Token());
    WaitForIdle<ItemStarLevelTutorialUIRoot>();
    EXPECT_TRUE(SeenIntro());
}

TEST_F(StarLevelIntroTest, OnceSeenOrFarFromAStarAMergeChangesNothing) {
    const auto commands = saves->commands;
    // Tool2 is three levels below the star on Tool5. Nothing is shown, so the task is complete as
    // soon as Handle returns.
    auto far = controller->Handle(Item("Tool2"), Platform::Engine::Vector2(0, 0), cts.Token());
    EXPECT_TRUE(far.IsCompletedSuccessfully());
    EXPECT_FALSE(SeenIntro());

    popup = controller->Handle(Item("Tool4"), Platform::Engine::Vector2(0, 0), cts.Token());
    WaitForIdle<ItemStarLevelTutorialUIRoot>();
    Dismiss("Ok");
    WaitForIdle<ItemInfoUIRoot>();
    PressBack();
    // The info screen has to be gone before the second merge, or the check for no screens would
    // still find it.
    RunUntil([&] { return Screens().empty(); });
    log.clear();
    const auto afterIntro = saves->commands;

    // Cleaning2 would qualify by its level, but the flag set through the Tool chain holds for the
    // Cleaning chain too.
    auto again = controller->Handle(Item("Cleaning2"), Platform::Engine::Vector2(0, 0), cts.Token());
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    // A few frames give a screen opened by mistake the time to appear.
    RunFrames(3);
    EXPECT_TRUE(Screens().empty());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(saves->commands, afterIntro);
    // One command in all: the intro's own. Neither the merge far from a star nor the repeated one
    // may touch the save.
    EXPECT_EQ(afterIntro, commands + 1);
}

TEST_F(StarLevelIntroTest, AtIdleTheFirstDiscoveredChainThatReachesAStarIsUsedOnce) {
    Discover("Plant", 2);     // no star near
    Discover("Cleaning", 3);  // a star itself
    Discover("Tool", 4);      // a star next
    auto idle = controller->Handle(cts.Token());
    WaitForIdle<ItemStarLevelTutorialUIRoot>();
    Dismiss("Ok");
    WaitForIdle<ItemInfoUIRoot>();
    // Tool would qualify too and is defined earlier in SetUp, yet Cleaning is expected because it
    // was discovered first. Its highest discovered item carries the star itself, which is enough
    // at idle, and that item is the one the info screen opens with.
    EXPECT_EQ(Top<ItemInfoUIRoot>().UIHandle()->ItemData->ID(), "Cleaning3");
    PressBack();
    RunUntil([&] { return idle.IsCompleted(); });

    // The Tool chain has had no intro of its own, but the flag is set, so this call ends at once.
    auto next = controller->Handle(cts.Token());
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    RunFrames(3);
    EXPECT_TRUE(Screens().empty());
    EXPECT_EQ(log, (Log{"analytics, seen saved"}));
}

TEST_F(StarLevelIntroTest, AtIdleWithoutDiscoveriesNothingHappens) {
    auto idle = controller->Handle(cts.Token());
    EXPECT_TRUE(idle.IsCompletedSuccessfully());
    EXPECT_FALSE(SeenIntro());
}

// Runs the same path once for each way out of the intro; the parameter goes to Dismiss unchanged.
class StarLevelIntroDismissTest : public StarLevelIntroTest,
                                  public ::testing::WithParamInterface<std::string> {};

TEST_P(StarLevelIntroDismissTest, LeadsOnToTheChain) {
    popup = controller->Handle(Item("Tool4"), Platform::Engine::Vector2(0, 0), cts.Token());
    WaitForIdle<ItemStarLevelTutorialUIRoot>();
    Dismiss(GetParam());
    WaitForIdle<ItemInfoUIRoot>();
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ItemInfoUIRoot(Clone)"}));
}

// "Background" is matched by the last branch of Dismiss, not by name.
INSTANTIATE_TEST_SUITE_P(Ways, StarLevelIntroDismissTest, ::testing::Values("Ok", "Back", "Background"));

TEST_F(StarLevelIntroTest, AnInterruptedIntroIsNotShownAgain) {
    auto flow = controller->Handle(Item("Tool4"), Platform::Engine::Vector2(0, 0), cts.Token());
    WaitForIdle<ItemStarLevelTutorialUIRoot>();
    // Cancelled while the intro is still open. The flow ends as cancelled, but the flag was saved
    // before the screen came up, so the intro counts as seen.
    cts.Cancel();
    RunUntil([&] { return flow.IsCompleted(); });
    EXPECT_TRUE(flow.IsCanceled());
    EXPECT_TRUE(SeenIntro());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items::Tests

namespace Tarnwick::Quillmoor::Items::Tests {
namespace {

// Writes its calls into a log shared with the receivers, which makes the order across the objects
// visible. It holds a reference, so the log must outlive it.
class RecordingFlow final : public ApplicationFlow::IApplicationFlowController {
public:
    explicit RecordingFlow(Log& log) : log_(log) {}
    void RegisterIdleHandler(
        std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler> /*handler*/) override {
        log_.push_back("idle handler");
    }
    void UnRegisterIdleHandler(
        const std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>& /*handler*/) override {
        log_.push_back("idle handler removed");
    }

private:
    Log& log_;
};

// One template serves both kinds of handler; the name tells them apart in the shared log. The
// handler itself is dropped and never called.
template <class THandler>
class RecordingReceiver final : public Gameplay::IGameplayEventReceiver<THandler> {
public:
    RecordingReceiver(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Register(std::shared_ptr<THandler> /*handler*/) override { log_.push_back(name_); }

private:
    Log& log_;
    std::string name_;
};

TEST(ItemsControllerLifetimeTest, RegistersForIdleUpgradesAndMergesInThatOrderAndLeavesOnlyTheIdlePipeline) {
    Log log;
    // Only the flow and the two receivers are given. The null arguments mean that registering and
    // leaving must manage without the other collaborators.
    const auto controller = std::make_shared<ItemsController>(
        nullptr, nullptr, nullptr, std::make_shared<RecordingFlow>(log), nullptr, nullptr,
        std::make_shared<RecordingReceiver<Gameplay::IItemUpgradeEventHandler>>(log, "upgrade handler"),
        std::make_shared<RecordingReceiver<Gameplay::IItemMergeEventHandler>>(log, "merge handler"), nullptr,
        nullptr, nullptr);
    controller->Initialize();
    EXPECT_EQ(log, (Log{"idle handler", "upgrade handler", "merge handler"}));
    log.clear();
    controller->Dispose();
    // The second Dispose must add nothing: the log below still has a single removal.
    controller->Dispose();
    EXPECT_EQ(log, (Log{"idle handler removed"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items::Tests
