#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Tween/Ease.h"
#include "Quillmoor/UI/Common/Tweens/OnEnableTween.h"

namespace Platform::Ui {
class CanvasGroup;
}

namespace Tarnwick::Quillmoor::UI::UITween {

// Fades a UI group in from StartAlpha to the alpha it has, each time the object appears. The group is the
// one on its own object unless the template names another.
class FadeInOnEnableUITween : public OnEnableTween {
public:
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> canvasGroup;
    float StartAlpha = 0;
    float DurationInSeconds = 0.3F;
    Platform::Tween::Ease Ease = Platform::Tween::Ease::Linear;

    [[nodiscard]] Platform::Tween::Tween CreateTween() override;

protected:
    void Awake() override;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
