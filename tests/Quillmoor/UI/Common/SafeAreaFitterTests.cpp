/*
 * Checks how the safe-area components size and place UI rects when the screen has a top inset, a
 * different width or neither. A test sets the screen, hangs rects under the canvas root or a
 * shared panel, adds the component under test, runs frames so that it can react, then compares the
 * resulting rects with numbers worked out by hand. Screen size and insets are global state, so
 * they are set before the rects are made and reset after the test. Expected values are in screen
 * pixels where Bounds is used and in canvas units where GetRect is used; the two agree at scale 1
 * alone.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Common/SafeArea/CopyUIRectWidth.h"
#include "Quillmoor/UI/Common/SafeArea/FitToScreenSafeArea.h"
#include "Quillmoor/UI/Common/SafeArea/ReferenceResolutionModifier.h"
#include "Quillmoor/UI/Common/SafeArea/Resizer.h"
#include "Quillmoor/UI/Common/SafeArea/SafeAreaSpacer.h"
#include "Quillmoor/UI/Common/SafeArea/ScreenSafeAreaFitter.h"
#include "Quillmoor/UI/Common/SafeArea/StretchRectToNotch.h"
#include "Quillmoor/UI/Common/SafeArea/StretchToUnsafeArea.h"
#include "Support/UiFixture.h"

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Rect;
using Platform::Engine::Screen;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;
using Edge = Platform::Ui::RectTransform::Edge;

// The fixture's canvas matches the screen's width against 1080: a 2160-pixel-wide screen draws it at
// scale factor 2.
class SafeAreaFitterTest : public Platform::Testing::UiFixture {
protected:
    // Resolution and insets live in static state that outlasts the fixture, so without this reset
    // a notch set by one test would carry over into the next.
    void TearDown() override {
        Screen::Reset();
        UiFixture::TearDown();
    }
    // The notch is the top inset in screen pixels; the other inset stays 0. LayOut runs last so
    // that the canvas has taken on the new scale before a test creates or measures anything.
    void SetScreen(int width, int height, float notch) {
        Screen::SetResolution(width, height);
        Screen::SetSafeAreaInsets(notch, 0);
        LayOut();
    }
    // A 600 x 300 panel in the middle of the canvas, with a child to be fitted.
    RectTransform& Panel() {
        // Built on first use, so a test can set the screen beforehand. Later calls return the same
        // panel, which is why band, notched rect and spacer in one test share a parent.
        if (panel_ == nullptr) {
            panel_ = &Platform::Ui::UiFactory::CreateRect(Root(), "Panel", {600, 300});
        }
        return *panel_;
    }
    RectTransform& ChildOf(RectTransform& parent, const char* name, Vector2 size) {
        return Platform::Ui::UiFactory::CreateRect(parent, name, size);
    }
    // Gives the rect in screen pixels, with the canvas scale already applied, unlike GetRect,
    // which stays in the rect's own units.
    static Rect Bounds(const RectTransform& rect) { return ScreenRect(rect); }

private:
    RectTransform* panel_ = nullptr;
};

TEST_F(SafeAreaFitterTest, WithTheWholeScreenSafeNothingReachesOutAndFittersCoverTheirParent) {
    SetScreen(1080, 1920, 0);
    auto& fitted = ChildOf(Root(), "Fitted", {10, 10});
    fitted.GetGameObject().AddComponent<Tarnwick::Engine::UIUtility::ScreenSafeAreaFitter>();
    auto& placed = ChildOf(Root(), "Placed", {10, 10});
    placed.GetGameObject().AddComponent<FitToScreenSafeArea>();
    auto& band = ChildOf(Panel(), "Band", {600, 80});
    auto& stretch = band.GetGameObject().AddComponent<StretchToUnsafeArea>();
    stretch.PreferredSizeOnAxis = 80;
    auto& notched = ChildOf(Panel(), "Notched", {600, 50});
    notched.GetGameObject().AddComponent<StretchRectToNotch>();
    auto& spacer = ChildOf(Panel(), "Spacer", {0, 0}).GetGameObject().AddComponent<SafeAreaSpacer>();
    RunFrames(2);

    for (const auto* rect : {&fitted, &placed}) {
        EXPECT_EQ(Bounds(*rect), Rect(0, 0, 1080, 1920)) << rect->Name();
    }
    // At 1080 pixels wide the scale is 1, so these pixel sizes equal the canvas units set above.
    // With no inset, band and notched rect keep their 80 and 50.
    EXPECT_FLOAT_EQ(Bounds(band).height, 80);
    EXPECT_FLOAT_EQ(Bounds(band).YMax(), Bounds(Panel()).YMax());
    EXPECT_FLOAT_EQ(Bounds(notched).height, 50);
    // The test triggers the calculation itself before reading the size, so the value read belongs
    // to the current screen.
    spacer.CalculateLayoutInputVertical();
    EXPECT_FLOAT_EQ(spacer.PreferredHeight(), 0);
}

TEST_F(SafeAreaFitterTest, ATopNotchAtScaleTwoIsReachedInCanvasUnitsOrReservedInPixels) {
    // Scale is 2160 / 1080 = 2, so the 90-pixel notch is 45 canvas units high. The expectations
    // below differ by which of the two numbers a component works with.
    SetScreen(2160, 3840, 90);
    auto& band = ChildOf(Panel(), "Band", {600, 80});
    auto& stretch = band.GetGameObject().AddComponent<StretchToUnsafeArea>();
    stretch.PreferredSizeOnAxis = 80;
    auto& notched = ChildOf(Panel(), "Notched", {600, 50});
    notched.GetGameObject().AddComponent<StretchRectToNotch>();
    auto& spacer = ChildOf(Panel(), "Spacer", {0, 0}).GetGameObject().AddComponent<SafeAreaSpacer>();
    auto& fitted = ChildOf(Root(), "Fitted", {10, 10});
    fitted.GetGameObject().AddComponent<Tarnwick::Engine::UIUtility::ScreenSafeAreaFitter>();
    RunFrames(2);

    // Measured in the panel's local space, the same space the band's corner is converted to below,
    // so scale and screen position drop out of the comparison.
    const float panelTop = Panel().GetRect().YMax();
    EXPECT_FLOAT_EQ(band.GetRect().height, 125) << "the preferred 80 inside plus 45 above";
    // Corner 1 is an upper corner of the band. Height alone would not show the direction of
    // growth; this pins the extra 45 units above the panel's top edge.
    EXPECT_FLOAT_EQ(Panel().InverseTransformPoint(band.GetWorldCorners()[1]).y, panelTop + 45);
    // 50 + 90 = 140: the inset is added as a pixel count and not divided by the scale, whereas the
    // band above grows by 45. The spacer below reserves the same undivided 90.
    EXPECT_FLOAT_EQ(notched.GetRect().height, 140) << "grown by the margin's 90 pixels";
    spacer.CalculateLayoutInputVertical();
    spacer.CalculateLayoutInputHorizontal();
    EXPECT_FLOAT_EQ(spacer.PreferredHeight(), 90);
    EXPECT_FLOAT_EQ(spacer.MinHeight(), 90);
    EXPECT_FLOAT_EQ(spacer.FlexibleHeight(), 0);
    EXPECT_FLOAT_EQ(spacer.PreferredWidth(), 0);
    EXPECT_FLOAT_EQ(spacer.FlexibleWidth(), 1);
    EXPECT_FLOAT_EQ(fitted.GetRect().height, 1875) << "(3840 - 90) / 2 canvas units";
    // While active, the component claims the layout properties it drives on the band; the next
    // test checks that the claim is given up.
    EXPECT_NE(band.GetGameObject().GetComponent<StretchToUnsafeArea>()->Tracker().PropertiesOf(&band),
              Platform::Ui::DrivenTransformProperties::None);
}

TEST_F(SafeAreaFitterTest, ATargetRectStretchWithoutATargetKeepsOnlyTheMargin) {
    SetScreen(2160, 3840, 90);
    auto& band = ChildOf(Panel(), "Band", {600, 80});
    auto& stretch = band.GetGameObject().AddComponent<StretchToUnsafeArea>();
    // In this mode the size comes from another rect instead of PreferredSizeOnAxis. With no target
    // that part counts as 0, leaving 0 + 45 = 45.
    stretch.Mode = StretchToUnsafeArea::OperationMode::TargetRect;
    RunFrames(1);
    EXPECT_FLOAT_EQ(band.GetRect().height, 45);

    auto& target = ChildOf(Panel(), "Target", {600, 120});
    stretch.TargetRect = &target;
    RunFrames(1);
    // The target is picked up on the next frame without re-enabling anything: 120 + 45 = 165.
    EXPECT_FLOAT_EQ(band.GetRect().height, 165);

    band.GetGameObject().SetActive(false);
    EXPECT_TRUE(stretch.Tracker().Empty()) << "claims end when it is inactive";
}

// The height of 1080 is the same in both cases. A width of 2400 is wider than the 1920 x 1080
// shape, so the reference grows to 2400; 1440 is narrower, so 1920 stays.
TEST_F(SafeAreaFitterTest, WiderScreensWidenTheReferenceResolutionNarrowerOnesKeepIt) {
    struct Case {
        int width;
        Vector2 expected;
    };
    for (const Case& c : {Case{2400, {2400, 1080}}, Case{1440, {1920, 1080}}}) {
        SCOPED_TRACE(c.width);
        // Screen and reference resolution are both set before the modifier is added, so its first
        // run already sees the values it has to compare.
        Screen::SetResolution(c.width, 1080);
        auto& canvas = Platform::Ui::UiFactory::CreateCanvas("Wide");
        auto& scaler = *canvas.GetComponent<Platform::Ui::CanvasScaler>();
        scaler.SetReferenceResolution({1920, 1080});
        canvas.GetGameObject().AddComponent<ReferenceResolutionModifier>();
        RunFrame();
        EXPECT_EQ(scaler.ReferenceResolution(), c.expected);
        // Removed at once rather than at the end of the frame, so the next case starts without
        // this canvas and its modifier.
        Platform::Engine::Object::DestroyImmediate(&canvas.GetGameObject());
    }
}

// The canvas is 1080 units wide, so a rect of 540 needs a scale of 1080 / 540 = 2 to span it.
TEST_F(SafeAreaFitterTest, AResizerSpansTheScreenWidthAndKeepsItsScaleWithoutAWidth) {
    auto& rect = ChildOf(Root(), "Wide", {540, 100});
    rect.GetGameObject().AddComponent<Resizer>();
    RunFrame();
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 2);

    // A width of 0 gives no usable ratio. The earlier scale must survive on all three axes instead
    // of becoming infinite or zero.
    rect.SetSizeDelta({0, 100});
    RunFrame();
    EXPECT_EQ(rect.LocalScale(), Platform::Engine::Vector3(2, 2, 2));
}

TEST_F(SafeAreaFitterTest, AWidthCopyFollowsItsSourceAndSwitchesOffOnceWithoutOne) {
    auto& source = ChildOf(Root(), "Source", {300, 50});
    auto& copy = ChildOf(Root(), "Copy", {10, 50}).GetGameObject().AddComponent<CopyUIRectWidth>();
    copy.Source = &source;
    RunFrame();
    EXPECT_FLOAT_EQ(copy.GetRectTransform()->GetRect().width, 300);

    copy.Source = nullptr;
    // Three frames, yet one logged exception: the component disables itself on the first failure,
    // so the later updates do not repeat the message.
    RunFrames(3);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "Source is null - disabling component"), 1);
    EXPECT_FALSE(copy.Enabled());
}

}  // namespace
