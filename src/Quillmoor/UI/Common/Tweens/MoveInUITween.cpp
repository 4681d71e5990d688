/*
 * Builds a relative "from" move: with StartOffset (0, -50), an element at (10, 20) starts at (10,
 * -30) and ends at (10, 20).
 */
#include "Quillmoor/UI/Common/Tweens/MoveInUITween.h"

#include "Platform/Tween/TransformTweens.h"

namespace Tarnwick::Quillmoor::UI::UITween {

Platform::Tween::Tween MoveInUITween::CreateTween() {
    return Platform::Tween::MoveLocal(
               GetTransform(), Platform::Engine::Vector3(StartOffset.x, StartOffset.y, 0), DurationInSeconds)
        .From(true)
        .SetEase(Ease);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
