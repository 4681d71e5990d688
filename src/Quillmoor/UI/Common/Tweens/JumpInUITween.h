#pragma once

#include "Platform/Tween/Ease.h"
#include "Quillmoor/UI/Common/Tweens/DelayedUITween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// Jumps its rectangle from where it stands to the anchored position (0, 0).
class JumpInUITween : public DelayedUITween {
public:
    float JumpPower = 1;
    int JumpCount = 1;
    float DurationInSeconds = 0.3F;
    Platform::Tween::Ease Ease = Platform::Tween::Ease::Linear;

    [[nodiscard]] Platform::Tween::Tween CreateTween() override;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
