/*
 * Resizes the object's own rectangle to its content in two layout passes, and asks for a rebuild
 * when a mode, the rectangle or the enabled state changes. The horizontal pass must come first,
 * because it drops the old claims before both passes add theirs. An unconstrained axis is neither
 * claimed nor resized.
 */
#include "Platform/Ui/ContentSizeFitter.h"

#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/LayoutUtility.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

// The tracker is left out on purpose of the list: a copy starts with no claims, since the
// original's refer to another rectangle.
ContentSizeFitter::ContentSizeFitter(const ContentSizeFitter& other)
    : UIBehaviour(other),
      ILayoutSelfController(other),
      horizontalFit_(other.horizontalFit_),
      verticalFit_(other.verticalFit_) {}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (horizontalFit_ != mode) {
        horizontalFit_ = mode;
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (verticalFit_ != mode) {
        verticalFit_ = mode;
        SetDirty();
    }
}

void ContentSizeFitter::HandleAxis(int axis) {
    auto* rect = GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    if (fit == FitMode::Unconstrained) {
        return;
    }
    tracker_.Add(this, rect,
                 axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                               : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    // Cleared in this pass only; clearing in the vertical one would lose the width claim just
    // made.
    tracker_.Clear();
    HandleAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    HandleAxis(1);
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
    // HandleAxis changes the size during a rebuild; marking again then would make the fitter keep
    // requesting rebuilds of its own result.
    if (!LayoutRebuilder::IsRebuildingLayout()) {
        SetDirty();
    }
}

void ContentSizeFitter::OnDisable() {
    tracker_.Clear();
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    // While inactive nothing is marked; OnEnable marks the rectangle later.
    if (auto* rect = GetRectTransform(); rect != nullptr && GetGameObject().ActiveInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace Platform::Ui
