#pragma once

#include "Platform/Engine/Vector2.h"
#include "Platform/Tween/Ease.h"
#include "Quillmoor/UI/Common/Tweens/DelayedUITween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// Slides its rectangle in from StartOffset away to where it stands.
class MoveInUITween : public DelayedUITween {
public:
    Platform::Engine::Vector2 StartOffset;
    float DurationInSeconds = 0.3F;
    Platform::Tween::Ease Ease = Platform::Tween::Ease::OutQuad;

    [[nodiscard]] Platform::Tween::Tween CreateTween() override;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
