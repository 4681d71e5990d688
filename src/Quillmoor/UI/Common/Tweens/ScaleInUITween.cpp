/*
 * Builds a "from" tween: the current scale is the end value and StartScaleFactor the start.
 */
#include "Quillmoor/UI/Common/Tweens/ScaleInUITween.h"

#include "Platform/Tween/TransformTweens.h"

namespace Tarnwick::Quillmoor::UI::UITween {

Platform::Tween::Tween ScaleInUITween::CreateTween() {
    return Platform::Tween::Scale(GetTransform(), StartScaleFactor, DurationInSeconds).From().SetEase(Ease);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
