/*
 * Asks for its own object's destruction from the disable callback.
 */
#include "Quillmoor/UI/Common/DestroyOnDisable.h"

#include "Platform/Engine/Object.h"

void DestroyOnDisable::OnDisable() {
    Platform::Engine::Object::Destroy(&GetGameObject());
}
