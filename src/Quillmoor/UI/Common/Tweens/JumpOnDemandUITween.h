#pragma once

#include "Common/Option/Option.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector2.h"
#include "Quillmoor/UI/Common/Tweens/OnDemandUITween.h"

namespace Platform::Ui {
class RectTransform;
}

namespace Tarnwick::Quillmoor::UI::UITween {

// A hop with a squash, played on request: one jump of JumpHeight that lands where it started, together
// with a punch of the scale by JumpPunchScale. The tween is built once and replayed.
class JumpOnDemandUITween : public OnDemandUITween {
public:
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> rectTransform;
    float Duration = 1;
    float JumpHeight = 10;
    Platform::Engine::Vector2 JumpPunchScale;

    [[nodiscard]] Platform::Tween::Tween CreateTween() override;

    // Plays the hop once, lasting `duration` seconds (a duration of 0 or less jumps to its end).
    void Play(float duration);

    [[nodiscard]] const Common::Option<Platform::Tween::Tween>& GetTween() const { return *tween; }

protected:
    void Awake() override;

private:
    Platform::Engine::RuntimeOnly<Common::Option<Platform::Tween::Tween>> tween;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
