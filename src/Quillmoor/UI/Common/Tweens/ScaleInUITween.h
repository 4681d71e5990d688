#pragma once

#include "Platform/Tween/Ease.h"
#include "Quillmoor/UI/Common/Tweens/DelayedUITween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// Grows its rectangle from StartScaleFactor to the scale it has.
class ScaleInUITween : public DelayedUITween {
public:
    float StartScaleFactor = 0;
    float DurationInSeconds = 0.3F;
    Platform::Tween::Ease Ease = Platform::Tween::Ease::OutBack;

    [[nodiscard]] Platform::Tween::Tween CreateTween() override;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
