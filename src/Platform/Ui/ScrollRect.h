/*
 * Declares a scrolling component with public settings and private motion state, which the pointer
 * handlers and LateUpdate advance. Changing a setting merely stores it, and it takes effect when
 * the next event, query or update reads it. The normalised setters move the content at once, but
 * listeners hear of it from the following LateUpdate.
 */
#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/EventHandlers.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {

class RectTransform;

// A viewport onto a larger content rectangle: dragging moves the content by the drag distance, it glides
// on with inertia after release, and springs back (elastic) or stops (clamped) at the content's edges.
// The normalised position is 0..1 per axis (0 = left / bottom end of the content in view).
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    [[nodiscard]] RectTransform* Content() const;
    void SetContent(RectTransform* content);
    // The visible area; the scroll rect's own rectangle when unset.
    [[nodiscard]] RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    [[nodiscard]] bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    [[nodiscard]] bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    [[nodiscard]] MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    [[nodiscard]] float Elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    [[nodiscard]] bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    [[nodiscard]] float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }
    [[nodiscard]] float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
    [[nodiscard]] Engine::Vector2 Velocity() const { return velocity_; }
    // Has a lasting effect only with inertia on, since LateUpdate otherwise clears the velocity of
    // an axis that is not springing back. During a drag it is blended with the measured velocity.
    void SetVelocity(Engine::Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Engine::Vector2(); }

    [[nodiscard]] Engine::Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Engine::Vector2 position);
    [[nodiscard]] float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    [[nodiscard]] float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    [[nodiscard]] UiEvent<Engine::Vector2>& OnValueChanged() { return onValueChanged_; }
    // Becomes true only when OnBeginDrag accepts the gesture, and false again on release of the
    // left button or on disabling.
    [[nodiscard]] bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // An upright box in the view's local space. View and content are both expressed this way, so
    // their edges can be subtracted directly.
    struct Bounds {
        Engine::Vector2 min;
        Engine::Vector2 max;
        [[nodiscard]] Engine::Vector2 Size() const { return max - min; }
    };
    [[nodiscard]] RectTransform* ViewRect() const;
    [[nodiscard]] Bounds ViewBounds() const;
    [[nodiscard]] Bounds ContentBounds() const;
    [[nodiscard]] Engine::Vector2 CalculateOffset(Engine::Vector2 delta) const;
    void SetContentAnchoredPosition(Engine::Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    [[nodiscard]] float NormalizedAxis(int axis) const;
    void NotifyIfMoved();

    Engine::ObjectRef<RectTransform> content_;
    Engine::ObjectRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    // Smoothing time in seconds for the spring back to the edge; smaller values return faster.
    float elasticity_ = 0.1F;
    bool inertia_ = true;
    // Share of the velocity left after one second of gliding, so values nearer 1 glide longer.
    float decelerationRate_ = 0.135F;
    float scrollSensitivity_ = 1.0F;
    // In anchored-position units per second.
    Engine::Vector2 velocity_;
    bool dragging_ = false;
    // Where the pointer went down, in the view's local space. It and contentStartPosition_ are set
    // together and have meaning only while dragging_ is true.
    Engine::Vector2 pointerStartLocalCursor_;
    Engine::Vector2 contentStartPosition_;
    // The content's position at the end of the last LateUpdate or after a normalised setter, from
    // which drag velocity is measured.
    Engine::Vector2 prevPosition_;
    // Starts outside the normal 0..1 range, so the first update reports a position even if it is
    // (0, 0).
    Engine::Vector2 lastNotified_{-1.0F, -1.0F};
    UiEvent<Engine::Vector2> onValueChanged_;
};

}  // namespace Platform::Ui
