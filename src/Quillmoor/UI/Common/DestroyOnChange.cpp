/*
 * Takes a snapshot of the target's active flag, image state and sprite, then compares the live
 * values with it on each Update and destroys its own object at a difference.
 */
#include "Quillmoor/UI/Common/DestroyOnChange.h"

#include "Platform/Engine/Object.h"
#include "Platform/Ui/Image.h"

void DestroyOnChange::LinkToObject(Platform::Engine::GameObject& target) {
    linkedObject = &target;
    // Tells "never linked" from "linked, but the target is gone"; linkedObject is empty in both
    // cases.
    linked_ = true;
    wasActive = target.ActiveSelf();
    const auto* image = target.GetComponent<Platform::Ui::Image>();
    // A target without an image is recorded as not enabled, so an enabled image added later counts
    // as a change.
    wasComponentEnabled = image != nullptr && image->Enabled();
    sprite = image != nullptr ? image->GetSprite() : nullptr;
}

void DestroyOnChange::Update() {
    if (!linked_) {
        return;
    }
    bool changed = !linkedObject;
    if (!changed) {
        const auto* image = linkedObject->GetComponent<Platform::Ui::Image>();
        const bool enabled = image != nullptr && image->Enabled();
        changed = linkedObject->ActiveSelf() != wasActive ||
                  (image != nullptr && image->GetSprite() != sprite) || enabled != wasComponentEnabled;
    }
    if (changed) {
        Platform::Engine::Object::Destroy(&GetGameObject());
    }
}
