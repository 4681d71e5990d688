/*
 * Builds a scale tween towards TargetScale. With the default relative mode, a scale of (1, 1, 1)
 * heads for (3, 3, 1), as z adds 0.
 */
#include "Quillmoor/UI/Common/Tweens/ScaleEndlessUITween.h"

#include "Platform/Tween/TransformTweens.h"

namespace Tarnwick::Quillmoor::UI::UITween {

Platform::Tween::Tween ScaleEndlessUITween::CreateTween() {
    return Platform::Tween::Scale(GetTransform(), Platform::Engine::Vector3(TargetScale.x, TargetScale.y, 0),
                                  DurationInSeconds)
        .SetRelative(IsRelative)
        .SetEase(Ease);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
