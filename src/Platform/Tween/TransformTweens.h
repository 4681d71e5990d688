#pragma once

#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Tween.h"

namespace Platform::Engine {
class Transform;
}

namespace Platform::Tween {

// Tweens of a transform's placement. Each targets the transform (for Tweens::Kill / IsTweening) and is
// linked to its game object, so it dies with it.

// World position.
Tween Move(Engine::Transform& transform, Engine::Vector3 endValue, float duration);
Tween MoveLocal(Engine::Transform& transform, Engine::Vector3 endValue, float duration);
Tween MoveLocalX(Engine::Transform& transform, float endValue, float duration);
Tween MoveLocalY(Engine::Transform& transform, float endValue, float duration);
Tween Scale(Engine::Transform& transform, Engine::Vector3 endValue, float duration);
Tween Scale(Engine::Transform& transform, float endValue, float duration);
// Local rotation about z in degrees, taken literally: 0 to 360 turns once round, 350 to 10 turns back.
Tween RotateZ(Engine::Transform& transform, float endDegrees, float duration);
Tween PunchScale(Engine::Transform& transform, Engine::Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween PunchRotation(Engine::Transform& transform, float punchDegrees, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchPosition(Engine::Transform& transform, Engine::Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
// World position.
Tween ShakePosition(Engine::Transform& transform, float duration, Engine::Vector3 strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween ShakeScale(Engine::Transform& transform, float duration, Engine::Vector3 strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
// World position, hopping along y.
Tween Jump(Engine::Transform& transform, Engine::Vector3 endValue, float jumpPower, int numJumps,
           float duration);
Tween JumpLocal(Engine::Transform& transform, Engine::Vector3 endValue, float jumpPower, int numJumps,
                float duration);

}  // namespace Platform::Tween
