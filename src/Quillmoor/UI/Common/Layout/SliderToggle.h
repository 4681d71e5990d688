#pragma once

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {
class Slider;
class Toggle;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::UI {

// A toggle drawn as a sliding switch: the slider (0 off, 1 on) slides over AnimationDuration whenever the
// toggle changes.
class SliderToggle : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Toggle> Toggle;
    Platform::Engine::ObjectRef<Platform::Ui::Slider> Slider;
    float AnimationDuration = 0.25F;

    [[nodiscard]] bool IsOn() const;
    // Raises the toggle's change event; the switch jumps to its new side at once.
    void SetIsOn(bool value);
    [[nodiscard]] Platform::Ui::UiEvent<bool>& OnValueChanged();
    // Both the toggle and the switch, silently and at once.
    void SetIsOnWithoutNotify(bool value);

    // The running slide, if any.
    [[nodiscard]] const Platform::Tween::Tween& SlideTween() const { return *slide_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Slide(bool on);

    Platform::Engine::RuntimeOnly<Platform::Subscription> changed_;
    Platform::Engine::RuntimeOnly<Platform::Tween::Tween> slide_;
};

}  // namespace Tarnwick::Quillmoor::UI
