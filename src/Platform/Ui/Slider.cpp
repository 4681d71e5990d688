/*
 * Turns pointer positions and set values into a clamped value, and that value into anchors for the
 * fill and the handle. A press or drag goes through UpdateDrag to SetNormalizedValue and on to
 * Set, where the value is stored, the visuals are updated and listeners are told, in that order.
 * Range and rounding changes pass through Set as well, so the value is fitted to the new limits at
 * once.
 */
#include "Platform/Ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"

namespace Platform::Ui {

using Engine::Vector2;

// Listeners of onValueChanged_ are not copied, so the copy starts with none of the original's.
Slider::Slider(const Slider& other)
    : IEventSystemHandler(other),
      Selectable(other),
      IDragHandler(other),
      IInitializePotentialDragHandler(other),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_),
      direction_(other.direction_),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_) {}

float Slider::Clamp(float value) const {
    // std::clamp requires its low bound not to exceed its high one, so the limits are sorted
    // first; a minimum above the maximum is therefore allowed.
    float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) {
        clamped = std::round(clamped);
    }
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    if (value_ == clamped) {
        // The visuals can be stale even if the value is not: raising the maximum from 1 to 2 with
        // a value of 1 moves the normalised position from 1 to 0.5.
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    // Done before the event so that listeners find the fill and handle already in place.
    UpdateVisuals();
    if (notify) {
        onValueChanged_.Invoke(value_);
    }
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero; it shows as the start of the slider.
    if (maxValue_ == minValue_) {
        return 0.0F;
    }
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0F, 1.0F);
}

void Slider::SetNormalizedValue(float value) {
    // With a range of 10 to 20, 0.25 gives 12.5, which whole numbers round to 13.
    SetValue(minValue_ + (maxValue_ - minValue_) * value);
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

RectTransform* Slider::FillRect() const {
    return fillRect_.Get();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

RectTransform* Slider::HandleRect() const {
    return handleRect_.Get();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fits the stored value to the limits without raising the event, so enabling a slider does not
    // look like user input.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = AxisIndex();
    if (auto* fill = fillRect_.Get()) {
        Vector2 min(0, 0);
        Vector2 max(1, 1);
        float& lo = axis == 0 ? min.x : min.y;
        float& hi = axis == 0 ? max.x : max.y;
        // The fill grows from the end where the value starts: at 0.3 it covers 0 to 0.3 of its
        // parent, or 0.7 to 1 when reversed. The other axis stays fully stretched.
        if (Reversed()) {
            lo = 1.0F - n;
        } else {
            hi = n;
        }
        fill->SetAnchors(min, max);
    }
    if (auto* handle = handleRect_.Get()) {
        Vector2 min(0, 0);
        Vector2 max(1, 1);
        const float at = Reversed() ? 1.0F - n : n;
        (axis == 0 ? min.x : min.y) = at;
        (axis == 0 ? max.x : max.y) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    // The handle's parent comes first because the handle's anchors are fractions of that
    // rectangle, so the handle lands under the pointer. The fill's parent and then the slider's
    // own rectangle are the fallbacks.
    if (auto* handle = handleRect_.Get()) {
        area = dynamic_cast<RectTransform*>(handle->Parent());
    }
    if (area == nullptr) {
        if (auto* fill = fillRect_.Get()) {
            area = dynamic_cast<RectTransform*>(fill->Parent());
        }
    }
    if (area == nullptr) {
        area = GetRectTransform();
    }
    if (area == nullptr) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                  eventData.PressEventCamera(), local)) {
        return;
    }
    const auto r = area->GetRect();
    const float size = AxisIndex() == 0 ? r.width : r.height;
    if (size <= 0) {
        return;
    }
    // With a left edge at -50 and a width of 200, a local x of 0 gives 50 / 200 = 0.25, or 0.75
    // when reversed. Positions outside the area clamp to its ends.
    float n = AxisIndex() == 0 ? (local.x - r.XMin()) / size : (local.y - r.YMin()) / size;
    n = std::clamp(n, 0.0F, 1.0F);
    SetNormalizedValue(Reversed() ? 1.0F - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // Unlike the base class, this ignores a press on a non-interactable slider altogether, so the
    // pressed flag is not set either.
    if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Without a threshold, small movements after the press already count as dragging, so the
    // handle follows at once.
    eventData.useDragThreshold = false;
}

}  // namespace Platform::Ui
