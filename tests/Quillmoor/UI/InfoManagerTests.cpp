/*
 * Checks the pictures the info manager draws for an item, its answer to the back key, and the
 * movement of the info bar's panel. The picture tests spawn icons into a frame and read the
 * children's anchors and images back. The back key tests build a small scene with a popups object,
 * a UI controller, a tutorial and two views, and press the key in each state. The panel tests
 * start a change with SetActiveInfo and step through it by frames, comparing the position with the
 * resting place taken after layout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/BindingBuilder.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Conversation/Dialogue.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/PromptTutorial/Tutorial.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/InfoPresenter.h"
#include "Quillmoor/UI/InfoTaskCardPresenter.h"
#include "Quillmoor/UI/InfoUpgradeButtonPresenter.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// Two switches that stand for the tutorial's answers. With the defaults neither of them holds the
// back key back.
class SettableTutorial final : public Gameplay::PromptTutorial::Tutorial {
public:
    bool inTutorial = false;
    bool playAllowed = true;
    [[nodiscard]] bool InTutorial() const override { return inTutorial; }
    [[nodiscard]] bool CanPlayButtonBeShowed() const override { return playAllowed; }
};

class InfoManagerTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        info = &GameObject::Create("SceneScripts")->AddComponent<InfoManager>();
        frame = &Platform::Ui::UiFactory::CreateRect(Root(), "Icons", {300, 300});
    }

    // The count covers only pictures beyond the main one, so an item with 2 extra icons gives 3
    // pictures.
    [[nodiscard]] static Gameplay::Data::ItemData Item(int extraIcons) {
        Gameplay::Data::ItemData data;
        data.Identifier = "Tool1";
        data.SetType("Tool");
        data.SetLevel(1);
        data.extraIcons = extraIcons;
        return data;
    }
    // One pair of lower left and upper right anchors per child, in child order, which is what the
    // layout table relies on.
    [[nodiscard]] std::vector<std::pair<Vector2, Vector2>> Anchors() const {
        std::vector<std::pair<Vector2, Vector2>> boxes;
        for (int index = 0; index < frame->ChildCount(); ++index) {
            const auto* rect =
                frame->GetChild(index)->GetGameObject().GetComponent<Platform::Ui::RectTransform>();
            boxes.emplace_back(rect->AnchorMin(), rect->AnchorMax());
        }
        return boxes;
    }

    InfoManager* info = nullptr;
    Platform::Ui::RectTransform* frame = nullptr;
};

// The list has one entry more than extraIcons, because the main picture comes first.
struct LayoutCase {
    int extraIcons;
    std::vector<std::pair<Vector2, Vector2>> anchors;
};

TEST_F(InfoManagerTest, PicturesAreLaidOutByTheirCount) {
    const Vector2 zero(0, 0);
    const Vector2 one(1, 1);
    // With 1 extra, the first picture takes the upper left, (0, 0.33) to (0.66, 1), and the second
    // the lower right, (0.33, 0) to (1, 0.66), so they overlap in the middle. Up to 4 extra have
    // an arrangement of their own; with 5, all six pictures fill the whole frame.
    const std::vector<LayoutCase> cases{
        {0, {{zero, one}}},
        {1, {{{0, 0.33F}, {0.66F, 1}}, {{0.33F, 0}, {1, 0.66F}}}},
        {2, {{{0, 0.33F}, {1, 1}}, {zero, {0.66F, 0.66F}}, {{0.33F, 0}, {1, 0.66F}}}},
        {3,
         {{{0, 0.33F}, {0.66F, 1}}, {{0.33F, 0.33F}, one}, {zero, {0.66F, 0.66F}}, {{0.33F, 0}, {1, 0.66F}}}},
        {4,
         {{{0, 0.33F}, {0.66F, 1}},
          {{0.33F, 0.33F}, one},
          {zero, {0.66F, 0.66F}},
          {{0.33F, 0}, {1, 0.66F}},
          {{0.2F, 0.2F}, {0.8F, 0.8F}}}},
        {5, std::vector<std::pair<Vector2, Vector2>>(6, {zero, one})},
    };
    for (const auto& testCase : cases) {
        // The frame is reused for every case, so each call must first remove the pictures of the
        // one before, and at once, as no frame is run in between. Leftovers would show up in the
        // size check.
        info->SpawnItemIcons(*frame, Item(testCase.extraIcons), nullptr, true);
        const auto anchors = Anchors();
        ASSERT_EQ(anchors.size(), testCase.anchors.size()) << testCase.extraIcons << " extra";
        for (std::size_t index = 0; index < anchors.size(); ++index) {
            EXPECT_EQ(anchors[index], testCase.anchors[index])
                << testCase.extraIcons << " extra, picture " << index;
            const auto* rect = frame->GetChild(static_cast<int>(index))
                                   ->GetGameObject()
                                   .GetComponent<Platform::Ui::RectTransform>();
            // With both offsets at zero a picture fills its anchor box exactly, so the anchors
            // alone describe where it is.
            EXPECT_EQ(rect->OffsetMin(), zero);
            EXPECT_EQ(rect->OffsetMax(), zero);
        }
    }
}

TEST_F(InfoManagerTest, ABoxedCellShowsOneOfItsBoxesAndALockedOneABlackShape) {
    auto& cell = GameObject::Create("Cell")->AddComponent<Board::Item>();
    cell.boxSprites = {Platform::Ui::Sprite::Create("Boxes/A"), Platform::Ui::Sprite::Create("Boxes/B")};
    auto data = Item(2);
    // Has to come before the write through itemDataVariables on the next line.
    data.Init();
    data.itemDataVariables->boxed = true;
    info->SpawnItemIcons(*frame, data, &cell);
    // The item asks for two extra icons, but a boxed cell shows a single box in their place.
    ASSERT_EQ(frame->ChildCount(), 1) << "no layout, no further pictures";
    const auto* box = frame->GetChild(0)->GetGameObject().GetComponent<Platform::Ui::Image>();
    ASSERT_NE(box->GetSprite(), nullptr);
    // Either box is accepted, as the test does not fix which one is picked.
    EXPECT_TRUE(box->GetSprite() == cell.boxSprites[0] || box->GetSprite() == cell.boxSprites[1]);

    // This time the item is not boxed, so the black colour comes from the locked cell. Its picture
    // replaces the box in the same frame.
    cell.locked = true;
    info->SpawnItemIcons(*frame, Item(0), &cell);
    EXPECT_EQ(frame->GetChild(0)->GetGameObject().GetComponent<Platform::Ui::Image>()->GetColor(),
              Platform::Ui::Color::Black());
}

// The back key on the main screen, with no screen of its own open.
class InfoManagerBackTest : public InfoManagerTest {
protected:
    // The popups object and the exit popup get their names from the constants of UIController and
    // InfoManager, so the lookup by name finds them. The views are assigned before Setup runs.
    void SetUp() override {
        InfoManagerTest::SetUp();
        auto* popups = GameObject::Create(UIController::PopupParentName);
        exitPopup = GameObject::Create(InfoManager::ExitPopupName, &popups->GetTransform());
        // Starts hidden, so finding it active later means that the back key opened it.
        exitPopup->SetActive(false);
        // The component belongs to its game object, so the shared pointer gets a deleter that does
        // nothing. A normal one would delete it a second time.
        ui = std::shared_ptr<UIController>(
            &GameObject::Create(UIController::ObjectName)->AddComponent<UIController>(),
            [](UIController*) {});
        tutorial = &GameObject::Create("Tutorial")->AddComponent<SettableTutorial>();
        grid = GameObject::Create("Grid");
        meta = GameObject::Create("Meta");
        info->gridView = grid;
        info->metaView = meta;
        // The arguments are positional: only the container, the UI controller and the tutorial are
        // real here. Adding a parameter to Setup means keeping the nulls in step with it.
        info->Setup(*Platform::Di::Container::Create(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, ui, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    Platform::Di::NonOwning<Gameplay::PromptTutorial::ITutorial>(tutorial));
    }

    GameObject* exitPopup = nullptr;
    std::shared_ptr<UIController> ui;
    SettableTutorial* tutorial = nullptr;
    GameObject* grid = nullptr;
    GameObject* meta = nullptr;
};

TEST_F(InfoManagerBackTest, OnTheBoardItAsksToQuitAndInTheTownItReturnsToTheBoard) {
    info->HandleAndroidBackButtonPressed();
    EXPECT_TRUE(exitPopup->ActiveSelf());
    // Hidden again, so the last check can show that the press in the town view did not open it.
    exitPopup->SetActive(false);

    info->ToggleMetaScreen(true);
    ASSERT_FALSE(info->OnGridView());
    info->HandleAndroidBackButtonPressed();
    EXPECT_TRUE(info->OnGridView());
    EXPECT_FALSE(info->IsInMetaScreen());
    EXPECT_FALSE(exitPopup->ActiveSelf());
}

TEST_F(InfoManagerBackTest, DuringTheTutorialOrWithoutThePlayButtonNothingHappens) {
    struct Case {
        bool inTutorial;
        bool playAllowed;
    };
    // Each case blocks the key by one condition alone: the first by the tutorial, the second by
    // the play button not being allowed.
    for (const auto [inTutorial, playAllowed] : {Case{true, true}, Case{false, false}}) {
        tutorial->inTutorial = inTutorial;
        tutorial->playAllowed = playAllowed;
        info->HandleAndroidBackButtonPressed();
        EXPECT_FALSE(exitPopup->ActiveSelf());
        info->ToggleMetaScreen(true);
        info->HandleAndroidBackButtonPressed();
        EXPECT_TRUE(info->IsInMetaScreen()) << "the town view stays";
        // Back to the board, so the second case starts from the same view as the first.
        info->ToggleMetaScreen(false);
    }
}

TEST_F(InfoManagerBackTest, TheBoardAndTownViewsAreNeverShownTogether) {
    info->ToggleMetaScreen(true);
    EXPECT_FALSE(grid->ActiveSelf());
    EXPECT_TRUE(meta->ActiveSelf());
    info->ToggleMetaScreen(false);
    EXPECT_TRUE(grid->ActiveSelf());
    EXPECT_FALSE(meta->ActiveSelf());
}

// The info bar's panel animation.
class InfoPresenterTest : public Platform::Testing::UiFixture {
protected:
    // The panel gets a position away from the origin and one child button, whose Interactable flag
    // shows whether input is blocked.
    void SetUp() override {
        UiFixture::SetUp();
        auto& rect = Platform::Ui::UiFactory::CreateRect(Root(), "InfoPresenter", {820, 200});
        rect.SetAnchoredPosition({100, -600});
        panel = &rect.GetGameObject().AddComponent<InfoPresenter>();
        button = &Platform::Ui::UiFactory::CreateButton(rect, "Action", "", {100, 50});
        LayOut();
        // Read after layout, since the tests compare this position exactly once the panel has come
        // back.
        rest = panel->GetTransform().LocalPosition();
    }

    InfoPresenter* panel = nullptr;
    Platform::Ui::Button* button = nullptr;
    Vector3 rest;
};

TEST_F(InfoPresenterTest, AChangeOfKindSlidesThePanelDownWithItsButtonsBlocked) {
    int contentSteps = 0;
    // The panel's state is still empty, so the item state counts as a change of kind. The buttons
    // are blocked by the call itself, before any frame has run.
    panel->SetActiveInfo(InfoPresenter::ItemState, [&] { ++contentSteps; });
    EXPECT_FALSE(button->Interactable());
    RunFrames(9);  // 0.144 s, nearly down
    // More than 2.5 * 140 = 350 below the resting place, with the content not yet changed.
    EXPECT_LT(panel->GetTransform().LocalPosition().y, rest.y - 2.5F * 140.0F);
    EXPECT_EQ(contentSteps, 0);
    EXPECT_FALSE(button->Interactable());
    // Now 11 frames, 0.176 s: the panel has reached the bottom and the content step has run, once.
    RunFrames(2);
    EXPECT_EQ(contentSteps, 1) << "the content changes while the panel is away";
    // After 23 frames in all, 0.368 s, the panel is back exactly at rest and the buttons work
    // again.
    RunFrames(12);
    EXPECT_EQ(panel->GetTransform().LocalPosition(), rest);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(panel->state, "item");
}

TEST_F(InfoPresenterTest, NewContentOfTheSameKindBumpsThePanelRightAndKeepsTheButtons) {
    // Brings the panel into the item state first, so that the next call finds the same kind. The
    // empty callback must be accepted, and 30 frames are enough for the slide to end.
    panel->SetActiveInfo(InfoPresenter::ItemState, {});
    RunFrames(30);
    int contentSteps = 0;
    panel->SetActiveInfo(InfoPresenter::ItemState, [&] { ++contentSteps; });
    RunFrames(4);  // 0.064 s of 0.08
    // The bump goes right by more than 0.1 * 140 = 14 and at most 0.18 * 140 = 25.2, with 0.01
    // allowed for rounding. The height stays the same, which sets it apart from the slide.
    EXPECT_GT(panel->GetTransform().LocalPosition().x, rest.x + 0.1F * 140.0F);
    EXPECT_LE(panel->GetTransform().LocalPosition().x, rest.x + 0.18F * 140.0F + 0.01F);
    EXPECT_EQ(panel->GetTransform().LocalPosition().y, rest.y);
    EXPECT_TRUE(button->Interactable());
    RunFrames(10);
    EXPECT_EQ(contentSteps, 1);
    EXPECT_EQ(panel->GetTransform().LocalPosition(), rest);
}

TEST_F(InfoPresenterTest, WhileTheDialogueGivesAnInstructionTheBarStaysAsItIs) {
    auto& dialogue = GameObject::Create("Dialogue")->AddComponent<Conversation::Dialogue>();
    panel->Setup(*Platform::Di::Container::Create(),
                 Platform::Di::NonOwning<Conversation::IDialogue>(&dialogue));
    dialogue.IsShowingInstructionalDialogue = true;
    int contentSteps = 0;
    panel->SetActiveInfo(InfoPresenter::ItemState, [&] { ++contentSteps; });
    RunFrames(30);
    EXPECT_EQ(contentSteps, 0);
    // The refused call leaves no trace: the state is not recorded, so the same request counts as a
    // change of kind later.
    EXPECT_EQ(panel->state, "");
    EXPECT_EQ(panel->GetTransform().LocalPosition(), rest);

    dialogue.IsShowingInstructionalDialogue = false;
    panel->SetActiveInfo(InfoPresenter::ItemState, [&] { ++contentSteps; });
    RunFrames(30);
    // Exactly 1, so the callback refused during the instruction was dropped and not kept for
    // later; otherwise the count would be 2.
    EXPECT_EQ(contentSteps, 1);
}

TEST_F(InfoPresenterTest, AnUpgradeSliderShowsItsShareAndNothingOfAZeroMaximum) {
    auto& upgrade = GameObject::Create("Upgrade")->AddComponent<InfoUpgradeButtonPresenter>();
    auto& slider = Platform::Ui::UiFactory::CreateSlider(Root(), "Slider", {200, 20});
    upgrade.buttonSlider = &slider;
    // 3 of 4 gives 0.75.
    upgrade.SetContext("CUR_Wood", 3, 3, 4);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75F);
    // With a maximum of 0 the share has no value, and a plain float division would give infinity;
    // the slider has to show 0.
    upgrade.SetContext("CUR_Wood", 3, 3, 0);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0F);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
