/*
 * Builds tweens that move, scale, rotate, punch, shake or hop a transform. Each function joins a
 * tag for the kind of motion with a read and write pair for the property, and passes them with its
 * settings to Shortcut, which makes the tween. The same pair can therefore serve several kinds of
 * motion.
 */
#include "Platform/Tween/TransformTweens.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Tween/detail/Targeted.h"

namespace Platform::Tween {
namespace {

using detail::kJump;
using detail::kPunch;
using detail::kShake;
using detail::kTo;
using detail::Shortcut;
using Engine::Transform;
using Engine::Vector3;

// A reader and its writer must use the same space; a mixed pair would read a start value in one
// space and write it back in another.
Vector3 ReadPosition(const Transform& t) {
    return t.Position();
}
void WritePosition(Transform& t, Vector3 v) {
    t.SetPosition(v);
}
Vector3 ReadLocalPosition(const Transform& t) {
    return t.LocalPosition();
}
void WriteLocalPosition(Transform& t, Vector3 v) {
    t.SetLocalPosition(v);
}
float ReadLocalX(const Transform& t) {
    return t.LocalPosition().x;
}
void WriteLocalX(Transform& t, float x) {
    // The position is read afresh on each write so that only x changes: at (1, 2, 3), writing 5
    // gives (5, 2, 3). This lets MoveLocalX and MoveLocalY run on one transform at the same time
    // without undoing each other.
    Vector3 p = t.LocalPosition();
    p.x = x;
    t.SetLocalPosition(p);
}
float ReadLocalY(const Transform& t) {
    return t.LocalPosition().y;
}
void WriteLocalY(Transform& t, float y) {
    Vector3 p = t.LocalPosition();
    p.y = y;
    t.SetLocalPosition(p);
}
Vector3 ReadScale(const Transform& t) {
    return t.LocalScale();
}
void WriteScale(Transform& t, Vector3 v) {
    t.SetLocalScale(v);
}
float ReadRotation(const Transform& t) {
    return t.LocalRotationZ();
}
void WriteRotation(Transform& t, float degrees) {
    t.SetLocalRotationZ(degrees);
}

}  // namespace

Tween Move(Transform& transform, Vector3 endValue, float duration) {
    return Shortcut(kTo, transform, &ReadPosition, &WritePosition, endValue, duration);
}

Tween MoveLocal(Transform& transform, Vector3 endValue, float duration) {
    return Shortcut(kTo, transform, &ReadLocalPosition, &WriteLocalPosition, endValue, duration);
}

Tween MoveLocalX(Transform& transform, float endValue, float duration) {
    return Shortcut(kTo, transform, &ReadLocalX, &WriteLocalX, endValue, duration);
}

Tween MoveLocalY(Transform& transform, float endValue, float duration) {
    return Shortcut(kTo, transform, &ReadLocalY, &WriteLocalY, endValue, duration);
}

Tween Scale(Transform& transform, Vector3 endValue, float duration) {
    return Shortcut(kTo, transform, &ReadScale, &WriteScale, endValue, duration);
}

Tween Scale(Transform& transform, float endValue, float duration) {
    // A uniform scale of 2 becomes (2, 2, 2), so the axes end equal even if they started apart.
    return Scale(transform, Vector3(endValue, endValue, endValue), duration);
}

// The angle is tweened as one float in degrees, so an end value of 720 from 0 means two full
// turns.
Tween RotateZ(Transform& transform, float endDegrees, float duration) {
    return Shortcut(kTo, transform, &ReadRotation, &WriteRotation, endDegrees, duration);
}

Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The argument order depends on the tag: a punch passes its strength before the duration, a
    // shake passes the duration first.
    return Shortcut(kPunch, transform, &ReadScale, &WriteScale, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Transform& transform, float punchDegrees, float duration, int vibrato, float elasticity) {
    return Shortcut(kPunch, transform, &ReadRotation, &WriteRotation, punchDegrees, duration, vibrato,
                    elasticity);
}

Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Shortcut(kPunch, transform, &ReadLocalPosition, &WriteLocalPosition, punch, duration, vibrato,
                    elasticity);
}

Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    return Shortcut(kShake, transform, &ReadPosition, &WritePosition, duration, strength, vibrato, randomness,
                    snapping, fadeOut);
}

Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    // The literal false fills the snapping place that ShakePosition exposes; without it, fadeOut
    // would land in that place.
    return Shortcut(kShake, transform, &ReadScale, &WriteScale, duration, strength, vibrato, randomness,
                    false, fadeOut);
}

Tween Jump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration) {
    return Shortcut(kJump, transform, &ReadPosition, &WritePosition, endValue, jumpPower, numJumps, duration);
}

// Differs from Jump only in the accessor pair, so endValue is in the parent's space here and in
// world space there.
Tween JumpLocal(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration) {
    return Shortcut(kJump, transform, &ReadLocalPosition, &WriteLocalPosition, endValue, jumpPower, numJumps,
                    duration);
}

}  // namespace Platform::Tween
