/*
 * Keeps one claim per rectangle, holding the flags of its driven properties, and finds it by a
 * linear search. Clear forgets the claims without touching the rectangles.
 */
#include "Platform/Ui/DrivenRectTransformTracker.h"

#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

void DrivenRectTransformTracker::Add(const Engine::Object* /*driver*/, RectTransform* rect,
                                     DrivenTransformProperties properties) {
    if (rect == nullptr) {
        return;
    }
    for (auto& claim : claims_) {
        if (claim.rect.Get() == rect) {
            // Merging keeps one entry per rectangle: SizeDeltaX followed by SizeDeltaY becomes
            // SizeDelta.
            claim.properties = claim.properties | properties;
            return;
        }
    }
    claims_.push_back(Claim{Engine::ObjectRef<RectTransform>(rect), properties});
}

void DrivenRectTransformTracker::Clear() {
    claims_.clear();
}

DrivenTransformProperties DrivenRectTransformTracker::PropertiesOf(const RectTransform* rect) const {
    for (const auto& claim : claims_) {
        if (claim.rect.Get() == rect) {
            return claim.properties;
        }
    }
    // An unclaimed rectangle reports None.
    return DrivenTransformProperties::None;
}

}  // namespace Platform::Ui
