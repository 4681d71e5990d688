#pragma once

#include "Platform/Engine/Vector2.h"
#include "Platform/Tween/Ease.h"
#include "Quillmoor/UI/Common/Tweens/EndlessUITween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// Moves its rectangle back and forth by Offset from where it starts.
class MoveEndlessUITween : public EndlessUITween {
public:
    float DurationInSeconds = 0.3F;
    Platform::Engine::Vector2 Offset;
    Platform::Tween::Ease Ease = Platform::Tween::Ease::InOutQuad;

    [[nodiscard]] Platform::Tween::Tween CreateTween() override;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
