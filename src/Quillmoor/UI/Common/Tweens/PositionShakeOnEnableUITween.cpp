/*
 * Completes the tweens already running on this transform before building the shake. Without that
 * step the shake would start from a position halfway through another motion.
 */
#include "Quillmoor/UI/Common/Tweens/PositionShakeOnEnableUITween.h"

#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"

namespace Tarnwick::Quillmoor::UI::UITween {

Platform::Tween::Tween PositionShakeOnEnableUITween::CreateTween() {
    Platform::Tween::Tweens::Complete(&GetTransform(), false);
    return Platform::Tween::ShakePosition(GetTransform(), DurationInSeconds, Strength, Vibrato, Randomness,
                                          Snapping, FadeOut);
}

}  // namespace Tarnwick::Quillmoor::UI::UITween
