#pragma once

#include "Platform/Tween/Ease.h"
#include "Quillmoor/UI/Common/Tweens/DelayedUITween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// Fades the UI group on its object in from StartAlpha to the alpha it has.
class FadeInUITween : public DelayedUITween {
public:
    float StartAlpha = 0;
    float DurationInSeconds = 0.3F;
    Platform::Tween::Ease Ease = Platform::Tween::Ease::Linear;

    [[nodiscard]] Platform::Tween::Tween CreateTween() override;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
