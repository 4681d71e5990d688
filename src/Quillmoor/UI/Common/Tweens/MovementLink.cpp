/*
 * Each fixed step sets the target to this object's world position plus defaultDelta, writing only
 * when it differs.
 */
#include "Quillmoor/UI/Common/Tweens/MovementLink.h"

#include "Platform/Engine/Transform.h"

void MovementLink::FixedUpdate() {
    Platform::Engine::Transform* linked = target.Get();
    if (linked == nullptr) {
        return;
    }
    const Platform::Engine::Vector3 wanted = GetTransform().Position() + defaultDelta;
    if (linked->Position() != wanted) {
        linked->SetPosition(wanted);
    }
}
