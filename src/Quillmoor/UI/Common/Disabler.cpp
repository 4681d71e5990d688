/*
 * Polls for a pointer release in LateUpdate and deactivates its own object on one.
 */
#include "Quillmoor/UI/Common/Disabler.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"

void Disabler::Disable() {
    GetGameObject().SetActive(false);
}

void Disabler::LateUpdate() {
    if (Platform::Engine::Input::GetPointerUp()) {
        Disable();
    }
}
