/*
 * Supplies the steps that derived layout groups share. In a rebuild the horizontal calculation
 * gathers the children first, the derived group then stores its summed sizes per axis, and the
 * placing helpers finally write the child rectangles and record them in the tracker. Changes to
 * settings, children or dimensions lead to a mark in LayoutRebuilder, so the work itself waits for
 * the next rebuild.
 */
#include "Platform/Ui/LayoutGroup.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/LayoutUtility.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

using Engine::Vector2;

// Copies the settings only. The child list, tracker and totals start empty, because the pointers
// in them belong to the other group's children; the next horizontal calculation fills them.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UIBehaviour(other),
      ILayoutElement(other),
      ILayoutGroup(other),
      padding_(other.padding_),
      childAlignment_(other.childAlignment_) {}

RectTransform& LayoutGroup::OwnRect() const {
    auto* rect = GetRectTransform();
    if (rect == nullptr) {
        // During a rebuild this is caught and logged per root by LayoutRebuilder, so other roots
        // are still laid out.
        throw std::logic_error("A layout group needs a RectTransform on " + Name());
    }
    return *rect;
}

void LayoutGroup::SetPadding(RectOffset padding) {
    SetProperty(padding_, padding);
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    SetProperty(childAlignment_, alignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is rebuilt in sibling order on each pass and holds plain pointers, so it is only as
    // fresh as the last horizontal calculation.
    rectChildren_.clear();
    const auto& own = OwnRect();
    for (int i = 0; i < own.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(own.GetChild(i));
        if (child != nullptr && !LayoutUtility::IsIgnored(*child)) {
            rectChildren_.push_back(child);
        }
    }
    // Drops the records of the previous layout, so a child that has left the group is no longer
    // tracked; placing the children adds them again.
    tracker_.Clear();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    // The axis is used directly as an index and must be 0 (horizontal) or 1 (vertical).
    const auto index = static_cast<std::size_t>(axis);
    totalMin_[index] = totalMin;
    totalPreferred_[index] = totalPreferred;
    totalFlexible_[index] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFactor(childAlignment_) : VerticalFactor(childAlignment_);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const auto size = OwnRect().GetRect().Size();
    const float available = axis == 0 ? size.x : size.y;
    // With width 200, padding 10 on each side, content 100 and a factor of 0.5, required is 120,
    // surplus 80 and the start 10 + 40 = 50. Content of 300 gives a surplus of -120 and a start of
    // -50, so oversized content spills over both edges.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxisWithScale(child, axis, pos, 1.0F);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(child, axis, pos, size, 1.0F);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float scaleFactor) {
    const float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    SetChildAlongAxisWithScale(child, axis, pos, size, scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size,
                                             float scaleFactor) {
    tracker_.Add(this, &child,
                 axis == 0
                     ? (DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPositionX |
                        DrivenTransformProperties::SizeDeltaX)
                     : (DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPositionY |
                        DrivenTransformProperties::SizeDeltaY));
    // Both anchors sit on one point, so the size delta below is the child's size itself and does
    // not stretch with the group.
    child.SetAnchors(Vector2(0, 1), Vector2(0, 1));
    Vector2 sizeDelta = child.SizeDelta();
    Vector2 anchored = child.AnchoredPosition();
    const Vector2 pivot = child.Pivot();
    if (axis == 0) {
        sizeDelta.x = size;
        // The anchored position locates the pivot, not the edge: pos 10, size 100, pivot 0.5 and
        // scale 1 give x = 60. The scale affects only this pivot offset; the size delta stays
        // unscaled.
        anchored.x = pos + size * pivot.x * scaleFactor;
    } else {
        sizeDelta.y = size;
        // Anchored y grows upwards while pos counts down, hence the signs: pos 10, size 40 and
        // pivot 0.5 give -10 - 20 = -30.
        anchored.y = -pos - size * (1.0F - pivot.y) * scaleFactor;
    }
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::OnEnable() {
    SetDirty();
}

void LayoutGroup::OnDisable() {
    tracker_.Clear();
    // Marks directly instead of through SetDirty, whose IsActive check could swallow the mark of a
    // group that is being switched off.
    if (auto* rect = GetRectTransform()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutGroup::OnTransformChildrenChanged() {
    SetDirty();
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A group resized by its own rebuild does not need another one.
    if (!LayoutRebuilder::IsRebuildingLayout()) {
        SetDirty();
    }
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) {
        return;
    }
    if (auto* rect = GetRectTransform()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace Platform::Ui
