/*
 * Derives a rectangle from anchors, pivot and size delta, and keeps the stored local position in
 * step with them. AnchorReference and RectIn do the arithmetic for a given parent rectangle. Shape
 * setters go through ChangeShape, which restores the anchored position and calls RectChanged if
 * the rectangle differs. RectChanged passes the old and new rectangles to the children through
 * ParentRectChanged, which may recurse further down, and then notifies the UIBehaviour components
 * on the object.
 */
#include "Platform/Ui/RectTransform.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

namespace {

float& AxisOf(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}
float AxisOf(const Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

}  // namespace

RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      lastRect_(other.lastRect_) {}

Rect RectTransform::ParentRect() const {
    if (const auto* parent = Parent(); parent != nullptr && parent->IsRectTransform()) {
        return static_cast<const RectTransform*>(parent)->GetRect();
    }
    return {};
}

// The point lies between the anchors in proportion to the pivot. For a parent spanning -100 to 100
// in x, anchors 0 and 1 and pivot 0.25 give -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 normalized = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentRect.Position() + Vector2::Scale(parentRect.Size(), normalized);
}

// The size delta is added to the span between the anchors: a 200-wide parent, anchors 0 and 1 and
// a delta of -20 give a width of 180. With pivot 0.5 the rectangle then starts at x = -90.
Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vector2 size = Vector2::Scale(parentRect.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::GetRect() const {
    // With point anchors the size is the size delta whatever the parent, so the parent chain is not walked.
    if (anchorMin_ == anchorMax_) {
        return RectIn(Rect{});
    }
    return RectIn(ParentRect());
}

Vector2 RectTransform::AnchoredPosition() const {
    return LocalPosition().XY() - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Vector2 reference = AnchorReference(ParentRect());
    SetLocalPosition(Vector3(reference.x + value.x, reference.y + value.y, LocalPosition().z));
}

// The anchored position and old rectangle must be taken before the change runs, because both
// depend on the fields it modifies. Moving the anchors therefore moves the local position, while
// the anchored position keeps its value. The position is written before RectChanged, so children
// and components are notified with the element already in place.
template <class Change>
void RectTransform::ChangeShape(Change change) {
    const Rect parent = ParentRect();
    const Vector2 anchored = LocalPosition().XY() - AnchorReference(parent);
    const Rect oldRect = RectIn(parent);
    change();
    const Vector2 reference = AnchorReference(parent);
    const Vector3 local = LocalPosition();
    const Vector3 placed(reference.x + anchored.x, reference.y + anchored.y, local.z);
    if (!(placed == local)) {
        SetLocalPosition(placed);
    }
    const Rect newRect = RectIn(parent);
    if (!(newRect == oldRect)) {
        RectChanged(oldRect, newRect);
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    ChangeShape([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    ChangeShape([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeShape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 value) {
    ChangeShape([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    ChangeShape([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// Moves the lower-left corner while the upper-right stays put. With width 100, pivot 0.5 and
// anchored x 0, changing the minimum from -50 to -30 gives width 80 and anchored x 10, so the
// maximum is still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - OffsetMin();
    const Vector2 anchored = AnchoredPosition() + Vector2::Scale(offset, Vector2::One() - pivot_);
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchored);
}

// The mirror case: the size grows by the offset, and the pivot's share of it moves the position,
// which leaves the lower-left corner fixed.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - OffsetMax();
    const Vector2 anchored = AnchoredPosition() + Vector2::Scale(offset, pivot_);
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
            Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& corner : corners) {
        corner = TransformPoint(corner);
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRect();
    ChangeShape([&] {
        const float parentSize = AxisOf(parent.Size(), axis);
        // Subtracts what the anchors already span: for size 150 under a 200-wide parent with
        // anchors 0 and 1, the delta becomes -50.
        AxisOf(sizeDelta_, axis) = size - parentSize * (AxisOf(anchorMax_, axis) - AxisOf(anchorMin_, axis));
    });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0F : 0.0F;
    Vector2 anchored = AnchoredPosition();
    ChangeShape([&] {
        AxisOf(anchorMin_, axis) = anchor;
        AxisOf(anchorMax_, axis) = anchor;
        AxisOf(sizeDelta_, axis) = size;
    });
    const float pivot = AxisOf(pivot_, axis);
    // Measured from the chosen edge to the pivot, negative for top and right. Edge Right with
    // inset 10, size 40 and pivot 0.5 gives -30, so the rectangle spans -50 to -10 from that edge.
    // The other axis keeps its anchored value.
    AxisOf(anchored, axis) = end ? -inset - size * (1.0F - pivot) : inset + size * pivot;
    SetAnchoredPosition(anchored);
}

void RectTransform::Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                        Vector2 sizeDelta) {
    ChangeShape([&] {
        anchorMin_ = anchorMin;
        anchorMax_ = anchorMax;
        pivot_ = pivot;
        sizeDelta_ = sizeDelta;
    });
    // Must follow the shape change, since the value is measured from the new anchor reference.
    SetAnchoredPosition(anchoredPosition);
}

// Keeps the current pivot and works out the position that fits it. Left 10 and right 30 give a
// size delta of -40; with pivot 0.5 the anchored x is 10 - 20 = -10.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    const Vector2 offsetMin(left, bottom);
    const Vector2 size(-right - left, -top - bottom);
    Set(Vector2(0, 0), Vector2(1, 1), pivot_, offsetMin + Vector2::Scale(size, pivot_), size);
}

// The old rectangle has to be passed in, because ParentRect() already returns the new one by now.
// A child with point anchors may move here, but its size stays the same, so the notification goes
// no deeper through it.
void RectTransform::ParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    const Rect oldRect = RectIn(oldParent);
    const Vector2 anchored = LocalPosition().XY() - AnchorReference(oldParent);
    const Vector2 reference = AnchorReference(newParent);
    const Vector3 local = LocalPosition();
    const Vector3 placed(reference.x + anchored.x, reference.y + anchored.y, local.z);
    if (!(placed == local)) {
        SetLocalPosition(placed);
    }
    const Rect newRect = RectIn(newParent);
    if (!(newRect == oldRect)) {
        RectChanged(oldRect, newRect);
    }
}

void RectTransform::RectChanged(const Rect& oldRect, const Rect& newRect) {
    // Recorded before anyone is notified, so a callback that reshapes this element again leaves
    // the newer rectangle stored.
    lastRect_ = newRect;
    for (int i = 0; i < ChildCount(); ++i) {
        // Children with a plain Transform are skipped, and so is everything below them.
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) {
            child->ParentRectChanged(oldRect, newRect);
        }
    }
    auto& gameObject = GetGameObject();
    for (int i = 0; i < gameObject.ComponentCount(); ++i) {
        if (auto* behaviour = dynamic_cast<UIBehaviour*>(&gameObject.GetComponentAt(i))) {
            behaviour->OnRectTransformDimensionsChange();
        }
    }
}

void RectTransform::OnTransformParentChanged() {
    Transform::OnTransformParentChanged();
    // The former parent's rectangle is no longer at hand, so the last notified one serves as the
    // old value. With point anchors the size does not depend on the parent, so a move between
    // parents alone causes no notification.
    const Rect now = GetRect();
    if (!(now == lastRect_)) {
        RectChanged(lastRect_, now);
    }
}

}  // namespace Platform::Ui
