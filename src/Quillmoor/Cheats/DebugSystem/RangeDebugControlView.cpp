/*
 * Keeps a slider, a value text and two limit fields in step with one range control. Enabling the
 * view shows the control's state and then subscribes to the widgets. An edit goes to the control
 * first and the display is then read back from it, so what is shown is the control's answer and
 * not the raw input.
 */
#include "Quillmoor/Cheats/DebugSystem/RangeDebugControlView.h"

#include <string>

#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Cheats/DebugSystem/DeviceNumberText.h"

namespace Tarnwick::DebugSystem {

void RangeDebugControlView::OnEnable() {
    // Without a control there is nothing to show or change, so the view also stays unsubscribed.
    if (!Control()) {
        return;
    }
    Show();
    if (auto* slider = Slider.Get()) {
        slider_.Get() = slider->OnValueChanged().Subscribe([this](float value) { OnSliderChanged(value); });
    }
    if (auto* field = MinInputField.Get()) {
        minField_.Get() = field->OnValueChanged().Subscribe(
            [this](const std::string& text) { OnLimitEdited(text, false); });
    }
    if (auto* field = MaxInputField.Get()) {
        maxField_.Get() =
            field->OnValueChanged().Subscribe([this](const std::string& text) { OnLimitEdited(text, true); });
    }
}

void RangeDebugControlView::OnDisable() {
    // The handlers capture `this`, so they end with the enabled state; OnEnable subscribes afresh.
    slider_.Get().Dispose();
    minField_.Get().Dispose();
    maxField_.Get().Dispose();
}

void RangeDebugControlView::Show() {
    const auto& control = Control();
    if (auto* label = Label.Get()) {
        label->SetText(control->Name());
    }
    const float minimum = control->MinValue();
    const float maximum = control->MaxValue();
    // OnSliderChanged returns early while this is set. With the slider at 8, lowering the maximum
    // to 5 could raise a change to 5, which would otherwise overwrite the control's value.
    showing_.Get() = true;
    if (auto* slider = Slider.Get()) {
        slider->SetMinValue(minimum);
        slider->SetMaxValue(maximum);
    }
    showing_.Get() = false;
    if (auto* field = MinInputField.Get()) {
        // Written without notifying, as a raised change would come back through OnLimitEdited and
        // call Show again.
        field->SetTextWithoutNotify(DeviceNumberText::Format(minimum));
    }
    if (auto* field = MaxInputField.Get()) {
        field->SetTextWithoutNotify(DeviceNumberText::Format(maximum));
    }
    // The value follows the limits, so the slider does not hold it to the old ones: when the range
    // grows from 0–1 to 0–10, a value of 7 would not fit before the change.
    ShowValue();
}

void RangeDebugControlView::ShowValue() {
    const float value = Control()->Value();
    if (auto* slider = Slider.Get()) {
        slider->SetValueWithoutNotify(value);
    }
    if (auto* text = Value.Get()) {
        text->SetText(DeviceNumberText::Format(value));
    }
}

void RangeDebugControlView::OnSliderChanged(float value) {
    const auto& control = Control();
    if (showing_.Get() || !control) {
        return;
    }
    control->SetValue(value);
    // Read back, so a control that adjusts the value is followed.
    ShowValue();
}

void RangeDebugControlView::OnLimitEdited(const std::string& text, bool maximum) {
    const auto& control = Control();
    const auto number = DeviceNumberText::Parse(text);
    // Text that is not a number, such as an empty field or a lone minus sign, leaves the control
    // and the display as they are.
    if (!control || !number) {
        return;
    }
    if (maximum) {
        control->SetMaxValue(*number);
    } else {
        control->SetMinValue(*number);
    }
    // Everything is shown again because the control may adjust the limit it was given, or its
    // value along with it.
    Show();
}

}  // namespace Tarnwick::DebugSystem
