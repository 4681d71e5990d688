#pragma once

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewBase.h"
#include "Quillmoor/Cheats/DebugSystem/IRangeDebugControl.h"

namespace Platform::Ui {
class InputField;
class Slider;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::DebugSystem {

// A slider between two editable limits, with the value beside it; numbers in the device's culture.
class RangeDebugControlView final : public DebugControlViewBase<IRangeDebugControl> {
public:
    RangeDebugControlView() = default;
    RangeDebugControlView(const RangeDebugControlView&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Slider> Slider;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Value;
    Platform::Engine::ObjectRef<Platform::Ui::InputField> MinInputField;
    Platform::Engine::ObjectRef<Platform::Ui::InputField> MaxInputField;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Label;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void ShowValue();
    void OnSliderChanged(float value);
    void OnLimitEdited(const std::string& text, bool maximum);

    Platform::Engine::RuntimeOnly<Platform::Subscription> slider_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> minField_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> maxField_;
    // Set while the view writes the slider itself: moving its limits clamps it, which is no player's
    // change and must not write the control.
    Platform::Engine::RuntimeOnly<bool> showing_;
};

}  // namespace Tarnwick::DebugSystem
