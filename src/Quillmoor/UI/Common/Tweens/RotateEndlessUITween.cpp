/*
 * Builds a relative z turn: with TargetRotation 360, an object at 30 degrees turns on to 390.
 */
#include "Quillmoor/UI/Common/Tweens/RotateEndlessUITween.h"

#include "Platform/Tween/TransformTweens.h"

namespace Tarnwick::Quillmoor::UI::UITween {

Platform::Tween::Tween RotateEndlessUITween::CreateTween() {
    return Platform::Tween::RotateZ(GetTransform(), TargetRotation, DurationInSeconds)
        .SetRelative()
        .SetEase(Ease);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
