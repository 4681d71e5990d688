/*
 * Fits a child rectangle to simulated screens and compares its scale and offsets with values
 * worked out by hand. Each case sets the resolution and safe area, builds a canvas with a scaler
 * on its child, adjusts the scaler and then runs a layout pass before reading the result.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/DrivenRectTransformTracker.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/UI/Core/UIRootSafeAreaScaler.h"
#include "Support/UiFixture.h"

namespace Tarnwick::UI {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Rect;
using Platform::Engine::Screen;
using Platform::Ui::RectTransform;

// A canvas of scale factor 1 over the whole screen, with a fitted child.
class UIRootSafeAreaScalerTest : public Platform::Testing::UiFixture {
protected:
    // Resolution and safe area are static state, so they are reset here to keep them from reaching
    // the next test.
    void TearDown() override {
        Screen::Reset();
        UiFixture::TearDown();
    }
    // The screen is set before the scaler exists, so its first layout already sees the wanted
    // size. Each call replaces rect_, and Fitted() then refers to the newest child only.
    UIRootSafeAreaScaler& MakeScaler(int width, int height, Rect safeArea) {
        Screen::SetResolution(width, height);
        Screen::SetSafeArea(safeArea);
        GameObject* canvasObject = GameObject::Create("FitCanvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Platform::Ui::Canvas>().SetSortingOrder(50);
        GameObject* fitted = GameObject::Create("Fitted", &canvasObject->GetTransform());
        rect_ = &fitted->AddComponent<RectTransform>();
        return fitted->AddComponent<UIRootSafeAreaScaler>();
    }
    RectTransform& Fitted() const { return *rect_; }

private:
    RectTransform* rect_ = nullptr;
};

TEST_F(UIRootSafeAreaScalerTest, WideScreensAreScaledDownAndWidened) {
    UIRootSafeAreaScaler& scaler = MakeScaler(1536, 2048, Rect(0, 0, 1536, 2048));
    scaler.SetMinScreenRatio(1.6F);
    LayOut();

    EXPECT_NEAR(Fitted().LocalScale().x, 0.8333, 1e-3);
    EXPECT_NEAR(Fitted().LocalScale().y, 0.8333, 1e-3);
    EXPECT_NEAR(Fitted().OffsetMin().y, -204.8, 0.05);
    EXPECT_NEAR(Fitted().OffsetMax().y, 204.8, 0.05);
    EXPECT_NEAR(Fitted().AnchoredPosition().x, 128, 0.05);
    // Anchors at the parent's corners make the offsets distances from the parent's edges.
    EXPECT_EQ(Fitted().AnchorMin(), Platform::Engine::Vector2(0, 0));
    EXPECT_EQ(Fitted().AnchorMax(), Platform::Engine::Vector2(1, 1));
    EXPECT_NE(scaler.Tracker().PropertiesOf(&Fitted()), Platform::Ui::DrivenTransformProperties::None);
}

// The safe area runs from y 80 to 80 + 1740 = 1820 on a screen 1920 high, leaving 80 at the bottom
// and 100 at the top. The top offset is negative because it points inwards. Ignoring a side sets
// that side's offset to 0 and leaves the other alone.
TEST_F(UIRootSafeAreaScalerTest, PortraitPhonesKeepScaleOneAndFitTheSafeArea) {
    struct Case {
        bool ignoreTop;
        bool ignoreBottom;
        float offsetMinY;
        float offsetMaxY;
    };
    for (const Case& c : {Case{false, false, 80, -100}, Case{true, false, 80, 0}, Case{false, true, 0, -100},
                          Case{true, true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "ignore top " << c.ignoreTop << ", bottom " << c.ignoreBottom);
        UIRootSafeAreaScaler& scaler = MakeScaler(1080, 1920, Rect(0, 80, 1080, 1740));
        scaler.SetIgnoreTop(c.ignoreTop);
        scaler.SetIgnoreBottom(c.ignoreBottom);
        LayOut();
        EXPECT_FLOAT_EQ(Fitted().LocalScale().x, 1);
        EXPECT_NEAR(Fitted().OffsetMin().y, c.offsetMinY, 0.01);
        EXPECT_NEAR(Fitted().OffsetMax().y, c.offsetMaxY, 0.01);
        EXPECT_NEAR(Fitted().OffsetMin().x, 0, 0.01);
        EXPECT_NEAR(Fitted().OffsetMax().x, 0, 0.01);
        // Destroying the canvas takes the fitted child and its scaler along, so the next case
        // starts from an empty scene and the scaler reference ends here.
        Platform::Engine::Object::DestroyImmediate(&scaler.GetTransform().Parent()->GetGameObject());
    }
}

// The first layout lets the scaler take hold of the rectangle. Once it is disabled, the bottom
// offset must stay at the 10 set by hand and not return to the safe area's 80.
TEST_F(UIRootSafeAreaScalerTest, DisabledItLeavesTheRectangleAlone) {
    UIRootSafeAreaScaler& scaler = MakeScaler(1080, 1920, Rect(0, 80, 1080, 1740));
    LayOut();
    scaler.SetEnabled(false);
    EXPECT_TRUE(scaler.Tracker().Empty());
    Fitted().SetOffsetMin(Platform::Engine::Vector2(10, 10));
    LayOut();
    EXPECT_NEAR(Fitted().OffsetMin().y, 10, 0.01);
}

}  // namespace
}  // namespace Tarnwick::UI
