/*
 * Checks the view that grows a house picture out of a small card, reveals a title and a character,
 * and fades out after a press is released. The fixture builds the view inactive next to a card
 * picture, and Show presents it and returns a task that completes once the view has closed.
 * Animation and input advance only as frames are run, so each check belongs to a known point in
 * time.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/TownMap/HouseUnlockView.h"
#include "Quillmoor/TownMap/HouseUnlockViewTemplate.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::TownMap {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;

// The view as the scene builds it, and the card's small house picture it grows out of.
class HouseUnlockViewTest : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* popups = GameObject::Create(UI::UIController::PopupParentName, &Root());
        popups->AddComponent<Platform::Ui::RectTransform>().Stretch();
        view = &HouseUnlockViewTemplate::Build(popups->GetTransform());
        // The view starts inactive, so finding it active later shows that Present did it.
        view->GetGameObject().SetActive(false);
        cardHouse = &Platform::Ui::UiFactory::CreateRect(Root(), "CardHouse");
        cardHouse->SetSizeDelta(Vector2(80, 60));
        cardHouse->SetPivot(Vector2(0.5F, 0));
        cardHouse->SetAnchoredPosition(Vector2(-200, -500));
        // Layout runs after the card picture has its size, pivot and position, because the tests
        // compare the view's house with it.
        LayOut();
    }

    // The payload travels as std::any, so its type is known only once Present looks inside.
    Platform::Async::Task<> Show(float delay = 0) {
        return view->Present(std::any(HouseUnlockView::Payload(
            Platform::Ui::Sprite::Create("Characters/Marla/House"),
            Platform::Ui::Sprite::Create("Characters/Marla/FullBody"), cardHouse, delay, "Marla")));
    }
    // Press and release each get a frame of their own, so the view can see the pointer down before
    // it sees it up.
    void Release() {
        Platform::Engine::Input::InjectPointerDown(Vector2(540, 960));
        RunFrame();
        Platform::Engine::Input::InjectPointerUp(Vector2(540, 960));
        RunFrame();
    }
    // Rounds to the nearest whole frame: with 16 ms frames, 0.9 s is 56.25 frames and runs as 56.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 1000 / kFrameMs + 0.5)); }
    [[nodiscard]] float HouseScale() const { return view->House->GetTransform().LocalScale().x; }

    HouseUnlockView* view = nullptr;
    Platform::Ui::RectTransform* cardHouse = nullptr;
};

TEST_F(HouseUnlockViewTest, TheHouseStartsAsTheCardsPictureWithTheTitleCharacterAndBackdropInvisible) {
    // No frame runs in this test, so the whole starting pose must be set inside Present. The
    // group's alpha is 1 while the title, character and background are transparent through their
    // own colours.
    auto shown = Show();
    ASSERT_TRUE(view->GetGameObject().ActiveSelf());
    const auto& house = *view->House->GetRectTransform();
    EXPECT_EQ(house.SizeDelta(), Vector2(80, 60));
    EXPECT_EQ(house.Pivot(), Vector2(0.5F, 0));
    EXPECT_NEAR(house.Position().x, cardHouse->Position().x, 0.01);
    EXPECT_NEAR(house.Position().y, cardHouse->Position().y, 0.01);
    EXPECT_FLOAT_EQ(view->TitleText->GetColor().a, 0);
    EXPECT_FLOAT_EQ(view->Character->GetColor().a, 0);
    EXPECT_FLOAT_EQ(view->Background->GetColor().a, 0);
    EXPECT_FLOAT_EQ(view->canvasGroup->Alpha(), 1);
}

TEST_F(HouseUnlockViewTest, TheRevealStartsAtOnceWhateverTheDelay) {
    // Both delays must follow one timeline: the house at scale 6 after 0.9 s and the title opaque
    // after 1.8 s. Each round has to close fully, because the next one presents the same view
    // again.
    for (const float delay : {0.0F, 2.5F}) {
        auto shown = Show(delay);
        RunSeconds(0.9);
        EXPECT_NEAR(HouseScale(), 6, 0.01) << delay;
        RunSeconds(0.9);
        EXPECT_FLOAT_EQ(view->TitleText->GetColor().a, 1) << delay;
        Release();
        RunSeconds(0.6);
        ASSERT_TRUE(shown.IsCompleted()) << delay;
    }
}

TEST_F(HouseUnlockViewTest, AHeldPressDoesNothingUntilReleasedThenTheViewFadesOut) {
    auto shown = Show();
    Platform::Engine::Input::InjectPointerDown(Vector2(540, 960));
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(view->canvasGroup->Alpha(), 1);
    Platform::Engine::Input::InjectPointerUp(Vector2(540, 960));
    RunFrame();
    // 0.3 s after the release the fade is under way but not finished; another 0.3 s completes it,
    // deactivates the view and ends the task.
    RunSeconds(0.3);
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    EXPECT_LT(view->canvasGroup->Alpha(), 1);
    EXPECT_LT(view->Character->GetColor().a, 1) << "the reveal is cut short";
    RunSeconds(0.3);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_TRUE(shown.IsCompleted());
}

TEST_F(HouseUnlockViewTest, TheSecondViewStartsTheHouseAtScaleOne) {
    auto first = Show();
    RunSeconds(1.8);
    ASSERT_NEAR(HouseScale(), 6, 0.01);
    Release();
    RunSeconds(0.6);
    auto second = Show();
    // The first showing left the house at scale 6. No frame has run since the second Show, so
    // Present itself must put the scale back to 1.
    EXPECT_FLOAT_EQ(HouseScale(), 1);
}

TEST_F(HouseUnlockViewTest, AnotherPayloadFailsBeforeTheViewChanges) {
    // A string is not the expected payload type. The task is finished at once but not
    // successfully, and the view stays inactive.
    auto shown = view->Present(std::any(std::string("Marla")));
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.IsCompletedSuccessfully());
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::TownMap
