/*
 * Keeps a slider in step with a toggle, which holds the actual state. While the component is
 * enabled, a subscription turns the toggle's changes into animated slides; the two setters write
 * the slider directly instead. Either control may be missing, and only OnValueChanged insists on a
 * toggle.
 */
#include "Quillmoor/UI/Common/Layout/SliderToggle.h"

#include <stdexcept>

#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Toggle.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

float SideOf(bool on) {
    return on ? 1.0F : 0.0F;
}

}  // namespace

void SliderToggle::Awake() {
    if (Toggle.Get() == nullptr) {
        Toggle = GetComponentInChildren<Platform::Ui::Toggle>(true);
    }
    if (Slider.Get() == nullptr) {
        Slider = GetComponentInChildren<Platform::Ui::Slider>(true);
    }
}

void SliderToggle::OnEnable() {
    auto* toggle = Toggle.Get();
    if (toggle == nullptr) {
        return;
    }
    // Snaps silently before subscribing, so enabling shows the current state, including changes
    // missed while disabled, without a slide.
    if (auto* slider = Slider.Get(); slider != nullptr) {
        slider->SetValueWithoutNotify(SideOf(toggle->IsOn()));
    }
    *changed_ = toggle->OnValueChanged().Subscribe([this](bool on) { Slide(on); });
}

void SliderToggle::OnDisable() {
    changed_->Dispose();
}

bool SliderToggle::IsOn() const {
    const auto* toggle = Toggle.Get();
    return toggle != nullptr && toggle->IsOn();
}

void SliderToggle::SetIsOn(bool value) {
    if (auto* toggle = Toggle.Get(); toggle != nullptr) {
        toggle->SetIsOn(value);
    }
    // Setting the toggle can start a slide through the subscription. Killing it must come after
    // that and before the slider is set, or the animation would pull the slider away from its
    // final value.
    slide_->Kill(false);
    if (auto* slider = Slider.Get(); slider != nullptr) {
        slider->SetValue(SideOf(value));
    }
}

Platform::Ui::UiEvent<bool>& SliderToggle::OnValueChanged() {
    auto* toggle = Toggle.Get();
    if (toggle == nullptr) {
        // A reference must be returned, so there is no empty result to fall back on.
        throw std::logic_error("SliderToggle has no toggle");
    }
    return toggle->OnValueChanged();
}

void SliderToggle::SetIsOnWithoutNotify(bool value) {
    if (auto* slider = Slider.Get(); slider != nullptr) {
        slider->SetValueWithoutNotify(SideOf(value));
    }
    if (auto* toggle = Toggle.Get(); toggle != nullptr) {
        toggle->SetIsOnWithoutNotify(value);
    }
}

void SliderToggle::Slide(bool on) {
    auto* slider = Slider.Get();
    if (slider == nullptr) {
        return;
    }
    // A quick second change replaces the running slide, so two tweens never compete for the
    // slider.
    slide_->Kill(false);
    *slide_ = Platform::Tween::SliderValue(*slider, SideOf(on), AnimationDuration);
}

}  // namespace Tarnwick::Quillmoor::UI
