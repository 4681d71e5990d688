/*
 * Builds a local move relative to the starting position: Offset is added to x and y, and 0 leaves
 * z as it is.
 */
#include "Quillmoor/UI/Common/Tweens/MoveEndlessUITween.h"

#include "Platform/Tween/TransformTweens.h"

namespace Tarnwick::Quillmoor::UI::UITween {

Platform::Tween::Tween MoveEndlessUITween::CreateTween() {
    return Platform::Tween::MoveLocal(GetTransform(), Platform::Engine::Vector3(Offset.x, Offset.y, 0),
                                      DurationInSeconds)
        .SetRelative()
        .SetEase(Ease);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
