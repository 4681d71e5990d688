#pragma once

#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Ease.h"
#include "Quillmoor/UI/Common/Tweens/OnEnableTween.h"

namespace Tarnwick::Quillmoor::UI::UITween {

// Shakes its object each time it appears, first finishing whatever else moved it.
class PositionShakeOnEnableUITween : public OnEnableTween {
public:
    float DurationInSeconds = 0;
    Platform::Engine::Vector3 Strength;
    int Vibrato = 10;
    float Randomness = 90;
    bool Snapping = false;
    bool FadeOut = true;

    [[nodiscard]] Platform::Tween::Tween CreateTween() override;
};

}  // namespace Tarnwick::Quillmoor::UI::UITween
