/*
 * Adds speed times the unscaled frame time to the local z angle: 90 over 0.5 seconds adds 45
 * degrees.
 */
#include "Quillmoor/UI/Common/Tweens/Rotator.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

void Rotator::Update() {
    Platform::Engine::Transform& transform = GetTransform();
    transform.SetLocalRotationZ(transform.LocalRotationZ() +
                                speed * Platform::Engine::Time::UnscaledDeltaTime());
}
