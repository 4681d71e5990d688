/*
 * Turns the offset into a place for Content: the anchors stretch it over its parent, and the
 * anchored position shifts it along one axis. Enabling, direct calls and tween steps all go
 * through SetNormalizedOffset, which also registers the properties it drives with the tracker;
 * OnDisable clears that registration.
 */
#include "Quillmoor/UI/Common/Layout/ContentOffsetView.h"

#include "Platform/Engine/Vector2.h"
#include "Platform/Tween/Tweens.h"

namespace Tarnwick::UI::Common {

using Platform::Engine::Vector2;
using Platform::Ui::DrivenTransformProperties;
using Platform::Ui::RectTransform;

void ContentOffsetView::OnEnable() {
    SetNormalizedOffset(NormalizedOffset);
}

void ContentOffsetView::OnDisable() {
    tracker->Clear();
}

void ContentOffsetView::SetNormalizedOffset(float offset) {
    // Stored before the null check, so an offset set while a rectangle is missing is still applied
    // at the next OnEnable.
    NormalizedOffset = offset;
    RectTransform* viewport = Viewport.Get();
    RectTransform* content = Content.Get();
    if (viewport == nullptr || content == nullptr) {
        return;
    }
    const bool horizontal = Edge == RectTransform::Edge::Left || Edge == RectTransform::Edge::Right;
    const Vector2 size = viewport->GetRect().Size();
    const float sign =
        (Edge == RectTransform::Edge::Right || Edge == RectTransform::Edge::Top) ? 1.0F : -1.0F;
    // For the Bottom edge, a viewport 400 high and offset 0.5, the shift is -1 * 400 * 0.25 =
    // -100, which is 100 units down. Squaring drops the sign, so -0.5 gives the same shift.
    const float shift = sign * (horizontal ? size.x : size.y) * offset * offset;
    // No size delta, with anchors at opposite corners, makes the content exactly as large as its
    // parent.
    content->SetSizeDelta(Vector2(0, 0));
    content->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    content->SetAnchoredPosition(horizontal ? Vector2(shift, 0) : Vector2(0, shift));
    // Clearing first keeps the repeated calls of a tween from piling up entries.
    tracker->Clear();
    tracker->Add(this, content,
                 DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                     DrivenTransformProperties::SizeDelta);
}

Platform::Tween::Tween ContentOffsetView::TweenNormalizedOffset(float endValue, float duration) {
    // The lambdas hold this reference instead of a raw pointer, so a step taken after the view is
    // destroyed reads 0 and writes nothing.
    Platform::Engine::ObjectRef<ContentOffsetView> self(this);
    return Platform::Tween::Tweens::To(
               [self] { return self.Get() != nullptr ? self->NormalizedOffset : 0.0F; },
               [self](float value) {
                   if (auto* view = self.Get(); view != nullptr) {
                       view->SetNormalizedOffset(value);
                   }
               },
               endValue, duration)
        .SetTarget(this)
        .SetLink(GetGameObject());
}

}  // namespace Tarnwick::UI::Common
