/*
 * Overwrites the world position each frame, so other moves don't last.
 */
#include "Quillmoor/UI/Common/Tweens/PositionSetter.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"

void PositionSetter::Update() {
    GetTransform().SetPosition(Platform::Engine::Vector3(0, amount, 0));
}
