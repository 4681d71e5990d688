#pragma once

#include "Platform/Tween/Ease.h"
#include "Quillmoor/UI/Common/Tweens/EndlessUITween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// Turns its object by TargetRotation degrees about z from where it starts, taken literally: 360 is one
// whole turn, never the short way back to where it was.
class RotateEndlessUITween : public EndlessUITween {
public:
    float DurationInSeconds = 0.3F;
    float TargetRotation = 360;
    Platform::Tween::Ease Ease = Platform::Tween::Ease::InOutQuad;

    [[nodiscard]] Platform::Tween::Tween CreateTween() override;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
