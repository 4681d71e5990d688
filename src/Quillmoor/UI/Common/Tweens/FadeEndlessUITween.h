#pragma once

#include "Platform/Tween/Ease.h"
#include "Quillmoor/UI/Common/Tweens/EndlessUITween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// Fades the UI group on its object between two alphas, endlessly.
class FadeEndlessUITween : public EndlessUITween {
public:
    float DurationInSeconds = 0.3F;
    float StartAlpha = 0;
    float EndAlpha = 1;
    Platform::Tween::Ease Ease = Platform::Tween::Ease::InOutQuad;

    [[nodiscard]] Platform::Tween::Tween CreateTween() override;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
