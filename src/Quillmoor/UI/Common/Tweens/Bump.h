#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Tween/AnimationCurve.h"

// A one-off (or, with repeat, endless) swell of its object's scale along bumpCurve, on unscaled time.
// When the curve has run (animTime reaches 1) it removes itself, or its whole object with destroy.
class Bump : public Platform::Engine::Component {
public:
    Platform::Tween::AnimationCurve bumpCurve;
    float speed = 1;
    float strength = 1;
    bool destroy = false;
    bool repeat = false;
    float animTime = 0;

protected:
    void OnEnable() override;
    void Update() override;
};
