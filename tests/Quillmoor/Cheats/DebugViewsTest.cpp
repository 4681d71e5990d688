/*
 * Drives the standard debug views through their widgets and checks both what a view shows and what
 * reaches the control behind it. The fixture loads the standard templates into a registry that the
 * view factory shares, so Make works once SetUp has run. A test then makes a view for a stub
 * control, changes a widget or toggles the view's object, and reads the result from both sides.
 * The last test covers the conversion between text and numbers on its own, without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"
#include "Quillmoor/Cheats/DebugControlFixtures.h"
#include "Quillmoor/Cheats/DebugControlViewTemplateProvider.h"
#include "Quillmoor/Cheats/DebugSystem/ButtonDebugControlView.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewFactory.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewTemplateProvider.h"
#include "Quillmoor/Cheats/DebugSystem/DebugUtilityTemplates.h"
#include "Quillmoor/Cheats/DebugSystem/DeviceNumberText.h"
#include "Quillmoor/Cheats/DebugSystem/RangeDebugControlView.h"
#include "Quillmoor/Cheats/DebugSystem/ToggleDebugControlView.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Cheats {
namespace {

using Testing::ClampingRange;
using Testing::CountingButton;
using Testing::StubbornToggle;

// The standard views made as the debug menu makes them, from the standard templates.
class DebugViewsTest : public Platform::Testing::UiFixture {
protected:
    // The order matters: the templates are registered before they are loaded by path, because the
    // result of Load is dereferenced at once, and the provider is given the registry before
    // Initialize runs.
    void SetUp() override {
        UiFixture::SetUp();
        DebugSystem::DebugUtilityTemplates::Register();
        // Copies the loaded provider, so Inject and Initialize act on this test's own instance and
        // not on the loaded resource.
        standard = std::make_shared<DebugSystem::DebugControlViewTemplateProvider>(
            *Platform::Engine::Resources::Load<DebugSystem::DebugControlViewTemplateProvider>(
                DebugSystem::DebugUtilityTemplates::TemplateProviderPath));
        standard->Inject(registry);
        standard->Initialize();
    }
    // Disposes the provider while the engine side of the fixture is still up, in the reverse order
    // of SetUp.
    void TearDown() override {
        standard->Dispose();
        UiFixture::TearDown();
    }

    // The factory picks the view type from the control, and the cast checks that it picked TView.
    // Layout runs before returning, so widgets are ready to be read and changed. The reference
    // does not own the view, which hangs under Root().
    template <class TView>
    TView& Make(std::shared_ptr<DebugSystem::IDebugControl> control) {
        auto* view = dynamic_cast<TView*>(factory.Create(std::move(control), Root()));
        EXPECT_NE(view, nullptr);
        LayOut();
        return *view;
    }

    // Declared before the factory, whose initializer reads it; members are initialized in
    // declaration order.
    std::shared_ptr<DebugControlViewTemplateProvider> registry =
        std::make_shared<DebugControlViewTemplateProvider>();
    std::shared_ptr<DebugSystem::DebugControlViewTemplateProvider> standard;
    DebugSystem::DebugControlViewFactory factory{registry};
};

TEST_F(DebugViewsTest, AButtonViewShowsTheNameAndAfterBeingDisabledAndEnabledAClickActsOnce) {
    const auto control = std::make_shared<CountingButton>("Knock twice");
    auto& view = Make<DebugSystem::ButtonDebugControlView>(control);
    EXPECT_EQ(view.Text.Get()->GetText(), "Knock twice");

    // A view that subscribed again on enabling without letting go of the first subscription would
    // act twice on the press below.
    view.GetGameObject().SetActive(false);
    view.GetGameObject().SetActive(true);
    view.Button.Get()->Press();
    EXPECT_EQ(control->actions, 1);
}

TEST_F(DebugViewsTest, AToggleWhoseControlIgnoresTheChangeShowsTheUnchangedState) {
    const auto control = std::make_shared<StubbornToggle>();
    // The control counts the request but keeps its state at false, so the view has to read the
    // state back after the set instead of trusting the click.
    control->ignoreChanges = true;
    auto& view = Make<DebugSystem::ToggleDebugControlView>(control);

    view.Toggle.Get()->SetIsOn(true);

    EXPECT_EQ(control->sets, 1);
    EXPECT_FALSE(view.Toggle.Get()->IsOn());
}

TEST_F(DebugViewsTest, AToggleShowsTheStateWithoutRaisingAChangeAndFollowsAClick) {
    const auto control = std::make_shared<StubbornToggle>();
    // The state is set before the view exists, so the toggle must pick it up while being made.
    // Zero sets afterwards shows that this first display is not written back to the control.
    control->state = true;
    auto& view = Make<DebugSystem::ToggleDebugControlView>(control);
    EXPECT_TRUE(view.Toggle.Get()->IsOn());
    EXPECT_EQ(control->sets, 0);

    view.Toggle.Get()->SetIsOn(false);
    EXPECT_FALSE(control->state);
}

TEST_F(DebugViewsTest, ARangeFieldSetsItsLimitWhenTheTextIsANumberAndIgnoresOtherText) {
    const auto control = std::make_shared<ClampingRange>();
    auto& view = Make<DebugSystem::RangeDebugControlView>(control);
    EXPECT_EQ(view.MaxInputField.Get()->GetText(), "500");
    EXPECT_EQ(view.Value.Get()->GetText(), "30");

    // The text is parsed to 250, stored as the control's limit and then passed on to the slider,
    // so all three agree.
    view.MaxInputField.Get()->SetText("250");
    EXPECT_EQ(control->maximum, 250);
    EXPECT_EQ(view.Slider.Get()->MaxValue(), 250);

    // Text that is no number leaves the last good limit of 250 in place.
    view.MaxInputField.Get()->SetText("abc");
    EXPECT_EQ(control->maximum, 250);
    view.MinInputField.Get()->SetText("");
    EXPECT_EQ(control->minimum, 0);
}

TEST_F(DebugViewsTest, ALimitBelowTheValueMovesTheSliderButWritesNoValue) {
    const auto control = std::make_shared<ClampingRange>();
    auto& view = Make<DebugSystem::RangeDebugControlView>(control);

    // The value is 30, so a maximum of 10 forces the slider down. That movement comes from the
    // limit and not from the user, so it must not come back as a value write: the control still
    // holds 30.
    view.MaxInputField.Get()->SetText("10");

    EXPECT_EQ(control->valueSets, 0);
    EXPECT_EQ(control->value, 30);
}

TEST_F(DebugViewsTest, ASliderChangeSetsTheValueAndShowsWhatTheControlKept) {
    const auto control = std::make_shared<ClampingRange>();
    control->cap = 120;
    auto& view = Make<DebugSystem::RangeDebugControlView>(control);

    // 400 fits the slider's range up to 500, but the control keeps 120. The view then has to
    // correct both the slider and the text to 120.
    view.Slider.Get()->SetValue(400);

    EXPECT_EQ(control->value, 120);
    EXPECT_EQ(view.Slider.Get()->Value(), 120);
    EXPECT_EQ(view.Value.Get()->GetText(), "120");
}

TEST_F(DebugViewsTest, ARangeViewDisabledAndEnabledAgainWritesOncePerChange) {
    const auto control = std::make_shared<ClampingRange>();
    auto& view = Make<DebugSystem::RangeDebugControlView>(control);
    // As with the button, a subscription left over from before the disable would show up as a
    // second write.
    view.GetGameObject().SetActive(false);
    view.GetGameObject().SetActive(true);

    view.Slider.Get()->SetValue(77);
    EXPECT_EQ(control->valueSets, 1);
}

// Blanks around the number and a leading plus are accepted, while trailing letters, empty text,
// infinity and NaN are rejected. Format drops a fraction that is zero, so 500 has no decimal point
// but 499.5 keeps its digit.
TEST(DeviceNumberTextTest, ReadsOnlyAWholeNumberAndWritesTheShortestText) {
    struct Case {
        const char* text;
        // Empty means that Parse must reject the text.
        std::optional<float> number;
    };
    for (const Case& c : std::vector<Case>{{"250", 250.0F},
                                           {" 42 ", 42.0F},
                                           {"-3", -3.0F},
                                           {"+7", 7.0F},
                                           {"1.5", 1.5F},
                                           {"abc", std::nullopt},
                                           {"", std::nullopt},
                                           {"25x", std::nullopt},
                                           {"inf", std::nullopt},
                                           {"nan", std::nullopt}}) {
        EXPECT_EQ(DebugSystem::DeviceNumberText::Parse(c.text), c.number) << c.text;
    }
    EXPECT_EQ(DebugSystem::DeviceNumberText::Format(500.0F), "500");
    EXPECT_EQ(DebugSystem::DeviceNumberText::Format(499.5F), "499.5");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Cheats
