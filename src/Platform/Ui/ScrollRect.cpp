/*
 * Moves a content rectangle against a view in answer to drags, the wheel and inertia, and tells
 * listeners when the normalised position changes. Drag and wheel handlers place the content
 * directly; LateUpdate then measures velocity while a drag lasts, or spends it on gliding and
 * springing back afterwards. Both rely on CalculateOffset, which compares content and view as
 * boxes in the view's local space. LateUpdate also records the position for the next velocity
 * sample, so that step has to follow the frame's moves.
 */
#include "Platform/Ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Engine/Time.h"
#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"

namespace Platform::Ui {

using Engine::Vector2;
using Engine::Vector3;

namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Turns an overshoot into a smaller visible stretch of the same sign that approaches viewSize as
// the overshoot grows. An overshoot of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about
// 35.5. A view without size gives 0, which avoids the division by zero.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    const float sign = overStretching < 0 ? -1.0F : 1.0F;
    return (1.0F - 1.0F / (std::abs(overStretching) * 0.55F / viewSize + 1.0F)) * viewSize * sign;
}

// A critically damped spring towards the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001F, smoothTime);
    const float omega = 2.0F / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), which stays between 0 and 1 for any positive step, so a
    // long frame does not make the spring blow up.
    const float decay = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has reached or passed the target from either side. Snapping there and
    // dropping the velocity prevents oscillation.
    if ((target - current > 0.0F) == (output > target)) {
        output = target;
        velocity = 0.0F;
    }
    return output;
}

}  // namespace

// Copies the references and settings only. Velocity, drag state, the last notified position and
// the event keep their defaults, so the copy starts at rest and without the other's listeners.
ScrollRect::ScrollRect(const ScrollRect& other)
    : IEventSystemHandler(other),
      UIBehaviour(other),
      IInitializePotentialDragHandler(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IScrollHandler(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_) {}

RectTransform* ScrollRect::Content() const {
    return content_.Get();
}
void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
}
RectTransform* ScrollRect::Viewport() const {
    return viewport_.Get();
}
void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

RectTransform* ScrollRect::ViewRect() const {
    // Without a viewport the component's own rectangle is the view, which can still be null, so
    // callers check the result.
    if (auto* viewport = viewport_.Get()) {
        return viewport;
    }
    return GetRectTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const auto* view = ViewRect();
    if (view == nullptr) {
        return {};
    }
    const auto r = view->GetRect();
    return {Vector2(r.XMin(), r.YMin()), Vector2(r.XMax(), r.YMax())};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const auto* view = ViewRect();
    const auto* content = content_.Get();
    if (view == nullptr || content == nullptr) {
        return {};
    }
    // The extremes start reversed so that the first corner replaces them. Going through all
    // corners gives an upright box even when the content is rotated or scaled relative to the
    // view.
    Vector2 min(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
    for (const auto& corner : content->GetWorldCorners()) {
        const Vector2 p = view->InverseTransformPoint(corner).XY();
        min = Vector2(std::min(min.x, p.x), std::min(min.y, p.y));
        max = Vector2(std::max(max.x, p.x), std::max(max.y, p.y));
    }
    // Content smaller than the view behaves as if it were the view's size, placed by its pivot.
    const Bounds view_bounds = ViewBounds();
    Bounds bounds{min, max};
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 100 wide, content 60 wide and pivot x 0.25, the excess of 40 is split into
        // 10 on the left and 30 on the right. The result is never narrower than the view, so
        // content cannot fall short of both edges at once.
        const float excess = At(view_bounds.Size(), axis) - At(bounds.Size(), axis);
        if (excess > 0) {
            At(bounds.min, axis) -= excess * At(pivot, axis);
            At(bounds.max, axis) += excess * (1.0F - At(pivot, axis));
        }
    }
    return bounds;
}

// Returns the correction that brings the content back to the view's edge after a move by delta, or
// zero on an axis that is unlocked and still covers the view. With a view from 0 to 100, content
// from 0 to 300 and a delta of 20, the left edge would sit at 20, so the offset is -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) {
        return offset;
    }
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    if (horizontal_) {
        content.min.x += delta.x;
        content.max.x += delta.x;
        const float maxOffset = view.max.x - content.max.x;
        const float minOffset = view.min.x - content.min.x;
        // The small tolerance keeps rounding noise from nudging content that already rests at an
        // edge.
        if (minOffset < -0.001F) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001F) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        content.min.y += delta.y;
        content.max.y += delta.y;
        const float maxOffset = view.max.y - content.max.y;
        const float minOffset = view.min.y - content.min.y;
        if (maxOffset > 0.001F) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001F) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    auto* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its present coordinate, so callers can pass both axes without checking
    // the flags.
    if (!horizontal_) {
        position.x = current.x;
    }
    if (!vertical_) {
        position.y = current.y;
    }
    if (!(position == current)) {
        content->SetAnchoredPosition(position);
    }
}

void ScrollRect::OnEnable() {
    // Starting from the present position keeps moves made while disabled out of the first velocity
    // sample.
    prevPosition_ = content_.Get() != nullptr ? content_->AnchoredPosition() : Vector2();
}

void ScrollRect::OnDisable() {
    // Once the flag is cleared, OnDrag ignores the rest of the gesture until a new drag begins.
    dragging_ = false;
    velocity_ = Vector2();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        // Clearing the velocity here rather than in OnBeginDrag stops a glide even if no drag
        // follows.
        velocity_ = Vector2();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    auto* view = ViewRect();
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || view == nullptr ||
        content_.Get() == nullptr) {
        return;
    }
    // From where the finger went down, so the content follows the whole drag, threshold included.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition,
                                                                  eventData.PressEventCamera(), local)) {
        return;
    }
    // Cursor and content position are captured as a pair. OnDrag works from this pair rather than
    // from frame to frame, so rounding does not build up and the content stays tied to the
    // pointer.
    pointerStartLocalCursor_ = local;
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    auto* view = ViewRect();
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActive() ||
        view == nullptr || content_.Get() == nullptr) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                  eventData.PressEventCamera(), local)) {
        return;
    }
    // Drag distance in the viewport's units, applied in the content's parent units.
    Vector2 delta = local - pointerStartLocalCursor_;
    // Two points are converted and subtracted so that translation cancels and only scale and
    // rotation remain. If the parent is scaled by 2 relative to the view, 10 view units become 5.
    // When the view is itself the parent, the units already agree.
    if (const auto* parent = content_->Parent(); parent != nullptr && parent != view) {
        const Vector3 a =
            parent->InverseTransformPoint(view->TransformPoint(Vector3(pointerStartLocalCursor_)));
        const Vector3 b = parent->InverseTransformPoint(view->TransformPoint(Vector3(local)));
        delta = (b - a).XY();
    }
    Vector2 position = contentStartPosition_ + delta;
    // CalculateOffset reads the content where it is now, so it needs the move from the current
    // position, not from the start of the drag.
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    // The position has just been pulled back to the edge; elastic movement gives part of the
    // overshoot back. An offset of -100 in a view of 100 ends about 35.5 past the edge, while
    // clamped content stays at the edge.
    if (movementType_ == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        if (offset.x != 0) {
            position.x -= RubberDelta(offset.x, viewSize.x);
        }
        if (offset.y != 0) {
            position.y -= RubberDelta(offset.y, viewSize.y);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        // The velocity is kept, so LateUpdate can carry the content on from here.
        dragging_ = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    auto* content = content_.Get();
    if (!IsActive() || content == nullptr) {
        return;
    }
    Vector2 delta = eventData.scrollDelta;
    // A vertical-only list also accepts sideways scrolling when that is the stronger component.
    if (vertical_ && !horizontal_ && std::abs(delta.x) > std::abs(delta.y)) {
        delta.y = delta.x;
    }
    delta.y = -delta.y;
    // A wheel notch moves about a finger's flick.
    Vector2 position = content->AnchoredPosition() - delta * (scrollSensitivity_ * 40.0F);
    // Only clamped content is held at the edge here. Elastic content may overshoot, and LateUpdate
    // springs it back.
    if (movementType_ == MovementType::Clamped) {
        position += CalculateOffset(position - content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    auto* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const float dt = Engine::Time::UnscaledDeltaTime();
    // A zero delta asks how far the content is out of bounds right now.
    const Vector2 offset = CalculateOffset(Vector2());
    if (!dragging_ && dt > 0 && (!(offset == Vector2()) || !(velocity_ == Vector2()))) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis chooses for itself, so one can spring back while the other still glides.
            // The spring aims at the current position plus the offset, which is the edge.
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis),
                                                speed, elasticity_, dt);
                if (std::abs(speed) < 1) {
                    speed = 0;
                }
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // The rate is the share of velocity kept per second, and the power makes it
                // independent of frame rate. At 0.135, a velocity of 1000 falls to 135 after one
                // second, whether in one step or many. Below 1 it is cut to zero so that the glide
                // ends.
                At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::abs(At(velocity_, axis)) < 1) {
                    At(velocity_, axis) = 0;
                }
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        // The glide may have carried the content past an edge within this step, so it is checked
        // again before being applied.
        if (movementType_ == MovementType::Clamped) {
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // Blending smooths out uneven pointer movement. With dt 0.02 the weight is 0.2, so a first
        // sample of 500 raises the velocity from 0 to 100.
        const Vector2 newVelocity = (content->AnchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0F);
    }
    // Has to come after the sample above, which needs the position from the previous frame.
    prevPosition_ = content->AnchoredPosition();
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    // Comparing the normalised value also catches changes in content or view size, not just
    // scrolling.
    const Vector2 now = NormalizedPosition();
    if (!(now == lastNotified_)) {
        lastNotified_ = now;
        onValueChanged_.Invoke(now);
    }
}

float ScrollRect::NormalizedAxis(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float contentSize = At(content.Size(), axis);
    const float viewSize = At(view.Size(), axis);
    // Nothing is hidden here, and the division below would be by zero or nearly so. The answer is
    // 1 if the content begins before the view's lower edge, else 0.
    if (contentSize <= viewSize + 0.001F) {
        return At(view.min, axis) > At(content.min, axis) + 0.001F ? 1.0F : 0.0F;
    }
    // With content 300 long, a view of 100 and the content's minimum 50 before the view's, this is
    // 50 / 200 = 0.25. Overstretched content gives values outside 0..1.
    return (At(view.min, axis) - At(content.min, axis)) / (contentSize - viewSize);
}

// The inverse of NormalizedAxis: for 0.25 with 200 hidden, the content's minimum goes 50 before
// the view's. The value is not clamped, and the position is written directly, so this also moves
// an axis that is locked for the user.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    auto* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds contentBounds = ContentBounds();
    const float hidden = At(contentBounds.Size(), axis) - At(view.Size(), axis);
    const float targetMin = At(view.min, axis) - value * hidden;
    const float shift = targetMin - At(contentBounds.min, axis);
    if (std::abs(shift) > 0.0001F) {
        // Shift measured in the view's units; content moves in its parent's.
        Vector2 move;
        At(move, axis) = shift;
        const auto* view_rect = ViewRect();
        const auto* parent = content->Parent();
        if (parent != nullptr && parent != view_rect) {
            const Vector3 a = parent->InverseTransformPoint(view_rect->TransformPoint(Vector3()));
            const Vector3 b = parent->InverseTransformPoint(view_rect->TransformPoint(Vector3(move)));
            move = (b - a).XY();
        }
        content->SetAnchoredPosition(content->AnchoredPosition() + move);
    }
    // Dropping the velocity stops an old glide from carrying the content away from the new place,
    // and resetting prevPosition_ keeps the jump out of the drag velocity.
    At(velocity_, axis) = 0;
    prevPosition_ = content->AnchoredPosition();
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {NormalizedAxis(0), NormalizedAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return NormalizedAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedAxis(value, 0);
}
float ScrollRect::VerticalNormalizedPosition() const {
    return NormalizedAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedAxis(value, 1);
}

}  // namespace Platform::Ui
