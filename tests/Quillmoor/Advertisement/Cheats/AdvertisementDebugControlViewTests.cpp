/*
 * Checks the debug view for ad overrides through real taps on its toggles. The view and the test
 * share one control object: taps must change its flags, and flags set beforehand must appear on
 * the toggles. The override toggle decides whether the other two accept input.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Toggle.h"
#include "Quillmoor/Advertisement/Cheats/AdvertisementDebugControl.h"
#include "Quillmoor/Advertisement/Cheats/AdvertisementDebugControlView.h"
#include "Quillmoor/Cheats/FeatureDebugViewFixture.h"

namespace Tarnwick::Quillmoor::Advertisement {
namespace {

class AdvertisementDebugControlViewTest : public Cheats::Testing::FeatureDebugViewFixture {
protected:
    AdvertisementDebugControlView& Open() {
        return FeatureDebugViewFixture::Open<AdvertisementDebugControlView>(
            AdvertisementDebugControlView::TemplatePath, control);
    }
    std::shared_ptr<AdvertisementDebugControl> control = std::make_shared<AdvertisementDebugControl>();
};

TEST_F(AdvertisementDebugControlViewTest, TheLoadedAndSuccessTogglesTakeTapsOnlyWhileTheOverrideIsOn) {
    auto& view = Open();
    EXPECT_FALSE(view.IsAdLoadedToggle.Get()->IsInteractable());
    EXPECT_FALSE(view.IsSuccessToggle.Get()->IsInteractable());
    // Taps the disabled toggle's position on screen; the flag must stay off, which tests input
    // itself and not just the reported state.
    Tap(ScreenCenter(*view.IsAdLoadedToggle.Get()->GetRectTransform()));
    EXPECT_FALSE(control->IsRewardedAdLoaded());

    ASSERT_TRUE(ClickPath("Canvas/AdvertisementDebugControl(Clone)/OverrideActiveToggle"));
    EXPECT_TRUE(control->IsOverrideActive());
    ASSERT_TRUE(ClickPath("Canvas/AdvertisementDebugControl(Clone)/IsAdLoadedToggle"));
    ASSERT_TRUE(ClickPath("Canvas/AdvertisementDebugControl(Clone)/IsSuccessToggle"));
    EXPECT_TRUE(control->IsRewardedAdLoaded());
    EXPECT_TRUE(control->IsSuccess());

    // Turning the override off disables the other toggles but doesn't reset their flags.
    ASSERT_TRUE(ClickPath("Canvas/AdvertisementDebugControl(Clone)/OverrideActiveToggle"));
    EXPECT_FALSE(control->IsOverrideActive());
    EXPECT_FALSE(view.IsSuccessToggle.Get()->IsInteractable());
    EXPECT_TRUE(control->IsSuccess());  // kept for the next override
}

TEST_F(AdvertisementDebugControlViewTest, TheTogglesShowTheFlagsTheControlHolds) {
    // Set before the view opens, so the toggles must take their first state from the control. The
    // loaded flag stays off, which would expose toggles wired to the wrong flag.
    control->SetIsOverrideActive(true);
    control->SetIsSuccess(true);
    auto& view = Open();
    EXPECT_TRUE(view.OverrideActiveToggle.Get()->IsOn());
    EXPECT_FALSE(view.IsAdLoadedToggle.Get()->IsOn());
    EXPECT_TRUE(view.IsSuccessToggle.Get()->IsOn());
    EXPECT_TRUE(view.IsAdLoadedToggle.Get()->IsInteractable());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Advertisement
