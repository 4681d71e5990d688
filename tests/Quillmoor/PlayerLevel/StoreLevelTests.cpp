/*
 * Exercises two pieces of level UI by running frames: the header badge with its experience bar,
 * and the level info screen opened by the flow controller. Both fixtures build on
 * LevelScreenFixture; tests change the saved level or experience, run frames, and then read texts,
 * slider values and recorded calls. The badge tests combine saved experience with amounts still
 * flying or pending, while the info tests follow the task returned by ShowStoreLevelUI from
 * opening to closing. Frames must run between a change and its check, because the UI catches up
 * over time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelScreenTestSupport.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/KeyCode.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/PlayerLevel/StoreLevel/IStoreLevelFlowController.h"
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelFlowController.h"
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelPresenter.h"
#include "Quillmoor/PlayerResources/PendingResourceVisualizationsController.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"

namespace Tarnwick::Quillmoor::PlayerLevel::Testing {
namespace {

using StoreLevel::StoreLevelInfoUIRoot;
using StoreLevel::StoreLevelPresenter;

// Returns an already completed task, so the badge's tap handling has nothing to wait for and the
// count can be read right after the click.
class CountingStoreLevelFlow final : public StoreLevel::IStoreLevelFlowController {
public:
    Platform::Async::Task<> ShowStoreLevelUI(Platform::Async::CancellationToken /*ct*/) override {
        ++opened;
        return Platform::Async::Task<>::CompletedTask();
    }
    int opened = 0;
};

// The header's badge on its own, with the level controller, the pending amounts and the scene's
// resource manager counting experience in flight.
class LevelBadgeTest : public LevelScreenFixture {
protected:
    // The badge object stays inactive while its components, public references and Setup
    // dependencies are put in place; Show() activates it. Activating it earlier would let frames
    // reach a presenter whose texts, slider and services are still unset.
    void SetUp() override {
        LevelScreenFixture::SetUp();
        flying = &Platform::Engine::GameObject::Create("Resources")
                      ->AddComponent<PlayerResources::ResourceManager>();
        auto& image = Platform::Ui::UiFactory::CreateImage(Root(), "Level", {230, 110});
        image.SetRaycastTarget(true);
        auto& object = image.GetGameObject();
        object.SetActive(false);
        object.AddComponent<Platform::Ui::Button>();
        badge = &object.AddComponent<StoreLevelPresenter>();
        badge->PlayerLevelText = &Platform::Ui::UiFactory::CreateText(object.GetTransform(), "LevelText", "");
        auto& experience = Platform::Ui::UiFactory::CreateText(object.GetTransform(), "Experience", "");
        badge->ExperienceParamsManager =
            &experience.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
        badge->ExperienceSlider =
            &Platform::Ui::UiFactory::CreateSlider(object.GetTransform(), "Bar", {110, 20});
        // Beside the badge's middle, as in the header.
        badge->ExperienceSlider->GetRectTransform()->SetAnchoredPosition({60, -40});
        auto container = Platform::Di::Container::Create();
        // The resource manager is a component of its own game object, so it is passed through
        // NonOwning; the badge must not take over its lifetime.
        badge->Setup(flow, haptics, levels, pending, *container,
                     Platform::Di::NonOwning<PlayerResources::IResourceManager>(flying));
        // Every badge test therefore starts at level 2 with 8 experience, where the bar's maximum
        // is 20.
        SetLevel(2, 8);
    }
    void Show() {
        badge->GetGameObject().SetActive(true);
        RunFrame();
    }
    [[nodiscard]] float Bar() const { return badge->ExperienceSlider->Value(); }
    // An unset parameter reads as an empty text, so a badge that never filled it in fails a
    // comparison instead of breaking the helper.
    [[nodiscard]] std::string Parameter() const {
        return badge->ExperienceParamsManager->GetParameterValue(StoreLevelPresenter::PLAYER_XP_PARAM_KEY)
            .value_or("");
    }

    std::shared_ptr<CountingStoreLevelFlow> flow = std::make_shared<CountingStoreLevelFlow>();
    std::shared_ptr<PlayerResources::PendingResourceVisualizationsController> pending =
        std::make_shared<PlayerResources::PendingResourceVisualizationsController>();
    // Both raw pointers refer to components held by their game objects and are null until SetUp
    // has run.
    PlayerResources::ResourceManager* flying = nullptr;
    StoreLevelPresenter* badge = nullptr;
};

// Six frames after activation the bar is strictly between 0 and 8, and after twenty more it rests
// at 8. The text parameter does not tween: it already says 8 on the first frame.
TEST_F(LevelBadgeTest, FirstShownTheBarFillsFromEmptyOverAQuarterSecond) {
    Show();
    EXPECT_EQ(badge->PlayerLevelText->GetText(), "2");
    EXPECT_EQ(badge->ExperienceSlider->MaxValue(), 20.0F);
    EXPECT_EQ(Parameter(), "8");
    EXPECT_LT(Bar(), 8.0F);
    RunFrames(5);
    EXPECT_GT(Bar(), 0.0F);
    EXPECT_LT(Bar(), 8.0F);
    RunFrames(20);
    EXPECT_FLOAT_EQ(Bar(), 8.0F);
}

TEST_F(LevelBadgeTest, IncreasesTweenOnFromWhereTheBarIsAndALevelUpDropsItAtOnce) {
    Show();
    // Lets the opening fill finish, so the next tween starts from a settled 8.
    RunFrames(25);
    saves->General().SetExperience(12);
    RunFrames(5);
    const float midway = Bar();
    EXPECT_GT(midway, 8.0F);
    EXPECT_LT(midway, 12.0F);

    // The target moves from 12 to 16 while the first tween is still running. A tween restarted
    // from 8 would fall back below midway on the next frame.
    saves->General().SetExperience(16);
    RunFrame();
    EXPECT_GE(Bar(), midway) << "the new tween starts where the bar is";
    RunFrames(25);
    EXPECT_FLOAT_EQ(Bar(), 16.0F);

    // Going from 16 of 20 to 2 of 30 takes one frame; increases tween, but this decrease must not
    // slide backwards.
    SetLevel(3, 2);
    RunFrame();
    EXPECT_FLOAT_EQ(Bar(), 2.0F) << "down at once";
    EXPECT_EQ(badge->PlayerLevelText->GetText(), "3");
    EXPECT_EQ(badge->ExperienceSlider->MaxValue(), 30.0F);
}

// The shown amount is the saved experience minus what is flying and what is pending. With 13
// saved, 5 in flight leaves 8, 3 pending leaves 10, and once both are released the full 13
// appears.
TEST_F(LevelBadgeTest, ExperienceStillFlyingOrPendingIsNotShownYet) {
    Show();
    RunFrames(25);
    saves->General().SetExperience(13);
    flying->FlyersStartedFlying(PlayerResources::ResourceManager::ExperienceId, 5);
    RunFrames(25);
    EXPECT_EQ(badge->ShownExperience(), 8);
    EXPECT_FLOAT_EQ(Bar(), 8.0F);

    flying->FlyersLanded(PlayerResources::ResourceManager::ExperienceId, 5, false);
    // No frame runs between the landing and this handle, so the badge goes from 8 straight to 10.
    // The 3 stay held back until the handle is disposed.
    const auto handle = pending->CreatePendingRewardsHandle(
        {{"", 3, PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum::Exp}});
    RunFrame();
    EXPECT_EQ(badge->ShownExperience(), 10);
    handle->Dispose();
    RunFrame();
    EXPECT_EQ(badge->ShownExperience(), 13);
    EXPECT_EQ(Parameter(), "13");

    // Experience that flew while its level-up was saved never shows as less than nothing.
    SetLevel(3, 0);
    flying->FlyersStartedFlying(PlayerResources::ResourceManager::ExperienceId, 1);
    RunFrame();
    // 0 saved minus 1 in flight would be -1, so the result is held at 0.
    EXPECT_EQ(badge->ShownExperience(), 0);
    flying->FlyersLanded(PlayerResources::ResourceManager::ExperienceId, 1, false);
}

TEST_F(LevelBadgeTest, ATapOpensTheLevelInfoWithASelectionTick) {
    Show();
    LayOut();
    // An assertion rather than an expectation, since the counts below mean nothing if the click
    // reached no button.
    ASSERT_TRUE(ClickPath("Canvas/Level"));
    EXPECT_EQ(flow->opened, 1);
    EXPECT_EQ(haptics->played, std::vector<Haptics::HapticType>{Haptics::HapticType::Selection});
}

// Records the item screens asked for; each stays up until the test closes it.
class HeldItemsController final : public Items::IItemsController {
public:
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
    GetMergeOutputOrDefault(std::string_view /*itemID*/) const override {
        return {};
    }
    void RegisterMergeOutputStrategy(
        std::shared_ptr<Items::IItemMergeOutputStrategyOverride> /*strategy*/) override {}
    void UnregisterMergeOutputStrategy(
        const std::shared_ptr<Items::IItemMergeOutputStrategyOverride>& /*strategy*/) override {}
    // The returned task stays pending until the test completes the matching source in open. Ids
    // and sources are appended together, so the same index in shown and open belongs to one
    // request. itemData must not be null.
    Platform::Async::Task<> ShowItemInfoPopup(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                                              Platform::Async::CancellationToken /*ct*/) override {
        shown.push_back(itemData->ID());
        return open.emplace_back().GetTask();
    }
    std::vector<std::string> shown;
    std::vector<Platform::Async::TaskCompletionSource<>> open;
};

class LevelInfoTest : public LevelScreenFixture {
protected:
    // Starts the flow without awaiting it and keeps its task in shown, which lets a test check
    // later whether the screen has closed. A second call replaces that task, so the earlier screen
    // must be finished first. Layout comes last, before any tap by position.
    void Open() {
        auto flowController = std::make_shared<StoreLevel::StoreLevelFlowController>(
            uiRoots, levels, items, itemScreens, table, Platform::Di::Container::Create());
        shown = flowController->ShowStoreLevelUI(cts.Token());
        RunUntil([this] { return Screen() != nullptr; });
        RunFrames(30);
        LayOut();
    }
    [[nodiscard]] StoreLevelInfoUIRoot* Screen() const { return Shown<StoreLevelInfoUIRoot>(); }
    // Needs an open screen; it counts the collection view's children, one for each reward.
    [[nodiscard]] int RewardViews() const {
        return Screen()->RewardsCollectionView->GetTransform().ChildCount();
    }

    std::shared_ptr<HeldItemsController> itemScreens = std::make_shared<HeldItemsController>();
    Platform::Async::Task<> shown;
};

// Experience is capped at the requirement for both text and bar: 5 of 20 gives 0.25, while 25 of
// 20 reads "20 / 20" and fills the bar to 1.
TEST_F(LevelInfoTest, ShowsTheExperienceOverTheRequirementAndTheNextLevelsRewards) {
    struct Case {
        int32_t experience;
        const char* text;
        float fraction;
    };
    for (const Case& c : {Case{5, "5 / 20", 0.25F}, Case{25, "20 / 20", 1.0F}, Case{0, "0 / 20", 0.0F}}) {
        SCOPED_TRACE(c.text);
        SetLevel(2, c.experience);
        Open();
        EXPECT_EQ(Screen()->ExperienceText->GetText(), c.text);
        EXPECT_FLOAT_EQ(Screen()->ExperienceSlider->Value(), c.fraction);
        EXPECT_EQ(Screen()->LevelText->GetText(), "2");
        EXPECT_EQ(RewardViews(), 2) << "level 3 gives a chest and coins";
        ClickPath("StoreLevelInfoUIRoot(Clone)/Content/CloseButton");
        // The closing flow must complete before the next pass, or Open() could find the old screen
        // and return at once.
        RunUntil([this] { return shown.IsCompleted(); });
        RunFrames(3);
    }
}

// With a requirement of 0 there is no fraction to compute, so the bar reads 1. The text keeps the
// real 7 here, unlike the capped text of a positive requirement.
TEST_F(LevelInfoTest, ARequirementOfNothingShowsAFullBar) {
    SetLevel(2, 7);
    levels->ForceNextLevelRequiredExperience(0);
    Open();
    EXPECT_EQ(Screen()->ExperienceText->GetText(), "7 / 0");
    EXPECT_FLOAT_EQ(Screen()->ExperienceSlider->Value(), 1.0F);
}

TEST_F(LevelInfoTest, ARewardListedTwiceGetsTwoViewsEachOpeningItsItem) {
    // Replaced before Open(), which hands the table to the flow controller it creates.
    table = PlayerLevelTable(
        std::vector<std::shared_ptr<const IPlayerLevelConfig>>{Row(2, 10), Row(3, 20, {"Chest1", "Chest1"})});
    SetLevel(2, 5);
    Open();
    ASSERT_EQ(RewardViews(), 2);
    auto& view = Screen()->RewardsCollectionView->GetTransform();
    // The second icon is tapped while the first item screen's task is still pending, so one open
    // item screen must not block the other request.
    for (int index = 0; index < 2; ++index) {
        auto& icon = dynamic_cast<Platform::Ui::RectTransform&>(*view.GetChild(index));
        Tap(ScreenCenter(icon));
        RunFrame();
    }
    EXPECT_EQ(itemScreens->shown, (std::vector<std::string>{"Chest1", "Chest1"}));
    for (auto& screen : itemScreens->open) {
        screen.TrySetResult();
    }
    RunFrames(3);
    EXPECT_NE(Screen(), nullptr) << "the level info is still there once the item screens close";
    // Closing item screens must not end the level info flow as well.
    EXPECT_FALSE(shown.IsCompleted());
}

TEST_F(LevelInfoTest, TheBackdropAndTheBackKeyCloseItToo) {
    SetLevel(2, 5);
    Open();
    Tap({20, 20});
    RunUntil([this] { return shown.IsCompleted(); });
    RunFrames(3);
    EXPECT_EQ(Screen(), nullptr);

    Open();
    backButton->HandleAndroidBackButtonPressed();
    RunUntil([this] { return shown.IsCompleted(); });
    // Successful completion is checked apart from plain completion, which a cancelled or failed
    // task would also reach.
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerLevel::Testing
