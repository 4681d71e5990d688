/*
 * Adds a range, a value and two driven rectangles to Selectable, which supplies the press state,
 * tint and interactability. Setters that can affect the value end in the private Set, and those
 * that only affect the layout call UpdateVisuals.
 */
#pragma once

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {

class RectTransform;

// A value between a minimum and a maximum shown by a fill rectangle and a handle; pressing or dragging in
// its area sets the value at the pointer.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // Each name gives the way the value grows: RightToLeft has the minimum at the right end.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;
    Slider(const Slider& other);

    [[nodiscard]] float Value() const { return value_; }
    // Clamped (and rounded with whole numbers); raises onValueChanged when it changed.
    void SetValue(float value);
    // Clamps, rounds and redraws like SetValue but raises no event, which lets a listener write
    // the value back without being called again.
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float NormalizedValue() const;
    // The input is not limited to 0..1 first; the result is: on a range of 0 to 10, 1.5 gives 15,
    // which is stored as 10.
    void SetNormalizedValue(float value);
    [[nodiscard]] float MinValue() const { return minValue_; }
    // Changing both limits in two calls can move the value twice: from 0..1 with a value of 0.5, a
    // minimum of 5 makes it 1, and a maximum of 10 then makes it 5, with an event each time.
    void SetMinValue(float value);
    [[nodiscard]] float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    [[nodiscard]] bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    [[nodiscard]] Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    [[nodiscard]] UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    [[nodiscard]] RectTransform* FillRect() const;
    void SetFillRect(RectTransform* rect);
    [[nodiscard]] RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    [[nodiscard]] float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    [[nodiscard]] bool Reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    // 0 is the horizontal axis and 1 the vertical one.
    [[nodiscard]] int AxisIndex() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }

    float minValue_ = 0.0F;
    float maxValue_ = 1.0F;
    bool wholeNumbers_ = false;
    // Apart from copying, only Set writes this, so it has always been through Clamp.
    float value_ = 0.0F;
    Direction direction_ = Direction::LeftToRight;
    UiEvent<float> onValueChanged_;
    Engine::ObjectRef<RectTransform> fillRect_;
    Engine::ObjectRef<RectTransform> handleRect_;
};

}  // namespace Platform::Ui
