/*
 * Pushes one edge of a rectangle beyond its parent by the unsafe margin. UpdateRect joins two
 * independent figures, the margin from CalculateInset and the inner size from GetPreferredSize,
 * and both follow the axis that Edge selects.
 */
#include "Quillmoor/UI/Common/SafeArea/StretchToUnsafeArea.h"

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Screen.h"
#include "Quillmoor/UI/Common/SafeArea/CanvasScale.h"

using Platform::Engine::Screen;
using Platform::Ui::DrivenTransformProperties;
using Platform::Ui::RectTransform;

int StretchToUnsafeArea::Axis() const {
    return (Edge == RectTransform::Edge::Left || Edge == RectTransform::Edge::Right) ? 0 : 1;
}

float StretchToUnsafeArea::CalculateInset(float scaleFactor) const {
    const Platform::Engine::Rect safeArea = Screen::SafeArea();
    const bool horizontal = Axis() == 0;
    const auto resolution = static_cast<float>(horizontal ? Screen::Width() : Screen::Height());
    const float size = horizontal ? safeArea.width : safeArea.height;
    const float position = horizontal ? safeArea.x : safeArea.y;
    // The safe area is measured from the left and bottom, so the far edges need the remainder:
    // width 2400, safe x 100 and safe width 2200 at scale 2 give 50 for Right.
    if (Edge == RectTransform::Edge::Right || Edge == RectTransform::Edge::Top) {
        return (resolution - size - position) / scaleFactor;
    }
    return position / scaleFactor;
}

float StretchToUnsafeArea::GetPreferredSize() const {
    if (Mode == OperationMode::Manual) {
        return PreferredSizeOnAxis;
    }
    const RectTransform* target = TargetRect.Get();
    // With no target, only the margin itself is covered.
    if (target == nullptr) {
        return 0;
    }
    const Platform::Engine::Rect rect = target->GetRect();
    return Axis() == 0 ? rect.width : rect.height;
}

void StretchToUnsafeArea::UpdateRect() {
    RectTransform* rect = GetRectTransform();
    const auto scale = Tarnwick::Quillmoor::UI::SafeArea::CanvasScaleFactor(GetGameObject());
    if (rect == nullptr || !scale) {
        return;
    }
    const float margin = CalculateInset(*scale);
    // A margin of 50 and a preferred size of 200 give inset -50 and size 250, leaving 200 inside
    // the parent.
    rect->SetInsetAndSizeFromParentEdge(Edge, -margin, margin + GetPreferredSize());
    Claims().Clear();
    // Claims only the axis it writes; the other stays free for layout or hand-set values.
    Claims().Add(this, rect,
                 Axis() == 0
                     ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                     : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY);
}
