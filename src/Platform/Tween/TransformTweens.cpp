#include "Platform/Tween/TransformTweens.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/detail/Targeted.h"

namespace Platform::Tween {
namespace {

using detail::Bind;
using detail::Reader;
using detail::Writer;
using Engine::Transform;
using Engine::Vector3;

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
    return Bind(
        Tweens::To(Reader(transform, &ReadPosition), Writer(transform, &WritePosition), endValue, duration),
        transform);
}

Tween MoveLocal(Transform& transform, Vector3 endValue, float duration) {
    return Bind(Tweens::To(Reader(transform, &ReadLocalPosition), Writer(transform, &WriteLocalPosition),
                           endValue, duration),
                transform);
}

Tween MoveLocalX(Transform& transform, float endValue, float duration) {
    return Bind(
        Tweens::To(Reader(transform, &ReadLocalX), Writer(transform, &WriteLocalX), endValue, duration),
        transform);
}

Tween MoveLocalY(Transform& transform, float endValue, float duration) {
    return Bind(
        Tweens::To(Reader(transform, &ReadLocalY), Writer(transform, &WriteLocalY), endValue, duration),
        transform);
}

Tween Scale(Transform& transform, Vector3 endValue, float duration) {
    return Bind(Tweens::To(Reader(transform, &ReadScale), Writer(transform, &WriteScale), endValue, duration),
                transform);
}

Tween Scale(Transform& transform, float endValue, float duration) {
    return Scale(transform, Vector3(endValue, endValue, endValue), duration);
}

Tween RotateZ(Transform& transform, float endDegrees, float duration) {
    return Bind(
        Tweens::To(Reader(transform, &ReadRotation), Writer(transform, &WriteRotation), endDegrees, duration),
        transform);
}

Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Bind(Tweens::Punch(Reader(transform, &ReadScale), Writer(transform, &WriteScale), punch, duration,
                              vibrato, elasticity),
                transform);
}

Tween PunchRotation(Transform& transform, float punchDegrees, float duration, int vibrato, float elasticity) {
    return Bind(Tweens::Punch(Reader(transform, &ReadRotation), Writer(transform, &WriteRotation),
                              punchDegrees, duration, vibrato, elasticity),
                transform);
}

Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Bind(Tweens::Punch(Reader(transform, &ReadLocalPosition), Writer(transform, &WriteLocalPosition),
                              punch, duration, vibrato, elasticity),
                transform);
}

Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    return Bind(Tweens::Shake(Reader(transform, &ReadPosition), Writer(transform, &WritePosition), duration,
                              strength, vibrato, randomness, snapping, fadeOut),
                transform);
}

Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    return Bind(Tweens::Shake(Reader(transform, &ReadScale), Writer(transform, &WriteScale), duration,
                              strength, vibrato, randomness, false, fadeOut),
                transform);
}

Tween Jump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration) {
    return Bind(Tweens::Jump(Reader(transform, &ReadPosition), Writer(transform, &WritePosition), endValue,
                             jumpPower, numJumps, duration),
                transform);
}

Tween JumpLocal(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration) {
    return Bind(Tweens::Jump(Reader(transform, &ReadLocalPosition), Writer(transform, &WriteLocalPosition),
                             endValue, jumpPower, numJumps, duration),
                transform);
}

}  // namespace Platform::Tween
