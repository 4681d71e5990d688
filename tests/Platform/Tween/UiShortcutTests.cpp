/*
 * Tweens a slider value and a vertical scroll position over 0.16 s with linear easing and checks
 * them at the midpoint and at the end. Each test builds its widget under the fixture's root,
 * starts one tween and then steps frames by hand, so the expected values follow from the frame
 * count.
 */
#include <gtest/gtest.h>

#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/UiFactory.h"
#include "Support/UiFixture.h"

namespace Platform::Tween {
namespace {

using Engine::Vector2;
using Ui::UiFactory;

// The UI fixture steps 16 ms a frame: 5 frames are half of 0.16 s.
class UiShortcutTest : public Platform::Testing::UiFixture {};

TEST_F(UiShortcutTest, SliderValueRaisesItsChangeOnEveryStep) {
    Ui::Slider& slider = UiFactory::CreateSlider(Root(), "Progress");
    slider.SetValue(0);
    int changes = 0;
    slider.OnValueChanged().AddListener([&](float) { ++changes; });
    SliderValue(slider, 1, 0.16F).SetEase(Ease::Linear);
    RunFrames(5);
    EXPECT_NEAR(slider.Value(), 0.5F, 1e-3);
    RunFrames(5);
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    // SetValue(0) ran before the listener was added, so the ten counted changes are those of the
    // ten frames.
    EXPECT_EQ(changes, 10);
}

TEST_F(UiShortcutTest, ScrollPositionMovesTheContent) {
    Ui::ScrollRect& scroll = UiFactory::CreateScrollView(Root(), "List", Vector2(600, 800));
    scroll.SetInertia(false);
    scroll.Content()->SetSizeDelta(Vector2(0, 2800));
    LayOut();
    ScrollVerticalNormalizedPos(scroll, 0, 0.16F).SetEase(Ease::Linear);
    RunFrames(5);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5F, 1e-3);
    RunFrames(5);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-4);
    EXPECT_FALSE(Tweens::IsTweening(&scroll));
}

}  // namespace
}  // namespace Platform::Tween
