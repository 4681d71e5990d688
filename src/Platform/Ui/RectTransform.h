#pragma once

#include <array>

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Ui {

// The placement of a UI element: a rectangle anchored to its parent's rectangle. Add it to a game object
// to replace the plain Transform. The local position stays the truth (tweens and world moves keep
// working); the anchored position is the local position measured from the anchor reference point, and it
// is kept when the parent's rectangle changes, so stretched and anchored children follow their parent.
// Under a parent without a rectangle the parent counts as a zero-size rectangle at its origin.
class RectTransform : public Engine::Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    [[nodiscard]] bool IsRectTransform() const override { return true; }

    RectTransform() = default;
    RectTransform(const RectTransform& other);
    ~RectTransform() override = default;

    [[nodiscard]] Engine::Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Engine::Vector2 value);
    [[nodiscard]] Engine::Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Engine::Vector2 value);
    void SetAnchors(Engine::Vector2 min, Engine::Vector2 max);
    [[nodiscard]] Engine::Vector2 Pivot() const { return pivot_; }
    void SetPivot(Engine::Vector2 value);
    [[nodiscard]] Engine::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Engine::Vector2 value);
    [[nodiscard]] Engine::Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Engine::Vector2 value);
    // Lower-left and upper-right corners relative to the anchors.
    [[nodiscard]] Engine::Vector2 OffsetMin() const;
    void SetOffsetMin(Engine::Vector2 value);
    [[nodiscard]] Engine::Vector2 OffsetMax() const;
    void SetOffsetMax(Engine::Vector2 value);

    // The rectangle in local space: its pivot is at the local origin.
    [[nodiscard]] Engine::Rect GetRect() const;
    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    [[nodiscard]] std::array<Engine::Vector3, 4> GetLocalCorners() const;
    [[nodiscard]] std::array<Engine::Vector3, 4> GetWorldCorners() const;

    // Sets the size along an axis, keeping the anchors (the size delta takes the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the axis to one edge of the parent and places the rectangle `inset` from it with `size`.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Convenience for builders: anchors, pivot, position and size at once, with one notification.
    void Set(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Vector2 pivot,
             Engine::Vector2 anchoredPosition, Engine::Vector2 sizeDelta);
    // Stretches over the whole parent rectangle with the given insets (all zero: exactly the parent).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The parent's rectangle as this rectangle sees it.
    [[nodiscard]] Engine::Rect ParentRect() const;

protected:
    void OnTransformParentChanged() override;

private:
    [[nodiscard]] Engine::Vector2 AnchorReference(const Engine::Rect& parentRect) const;
    [[nodiscard]] Engine::Rect RectIn(const Engine::Rect& parentRect) const;
    // Applies a change of anchors, pivot or size while keeping the anchored position.
    template <class Change>
    void ChangeShape(Change change);
    void ParentRectChanged(const Engine::Rect& oldParent, const Engine::Rect& newParent);
    void RectChanged(const Engine::Rect& oldRect, const Engine::Rect& newRect);

    Engine::Vector2 anchorMin_{0.5F, 0.5F};
    Engine::Vector2 anchorMax_{0.5F, 0.5F};
    Engine::Vector2 pivot_{0.5F, 0.5F};
    Engine::Vector2 sizeDelta_{100.0F, 100.0F};
    Engine::Rect lastRect_{-50.0F, -50.0F, 100.0F, 100.0F};  // the rectangle as last notified
};

}  // namespace Platform::Ui
