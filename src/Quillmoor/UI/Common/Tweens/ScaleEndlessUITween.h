#pragma once

#include "Platform/Engine/Vector2.h"
#include "Platform/Tween/Ease.h"
#include "Quillmoor/UI/Common/Tweens/EndlessUITween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// Scales its object towards TargetScale (added to its scale when IsRelative), endlessly.
class ScaleEndlessUITween : public EndlessUITween {
public:
    float DurationInSeconds = 0.3F;
    Platform::Engine::Vector2 TargetScale{2, 2};
    bool IsRelative = true;
    Platform::Tween::Ease Ease = Platform::Tween::Ease::InOutQuad;

    [[nodiscard]] Platform::Tween::Tween CreateTween() override;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
