#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/RaycastResult.h"

namespace Platform::Ui {

class Camera;

// The state of the pointer as handlers see it. Positions are screen pixels (bottom-left origin).
// `pressPosition` is where the press began, `position` where the pointer is now.
class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Engine::Vector2 position;
    Engine::Vector2 delta;
    Engine::Vector2 pressPosition;
    Engine::Vector2 scrollDelta;
    int clickCount = 0;
    double clickTime = 0.0;
    // Cleared once the pointer moves past the drag threshold, or by a handler: the release then clicks
    // nothing.
    bool eligibleForClick = false;
    bool dragging = false;
    // A potential-drag handler may clear it to start dragging at once.
    bool useDragThreshold = true;

    // The object that got the press (or would take the click), the raw object under the press, the object
    // being dragged, and the object the pointer is over.
    Engine::ObjectRef<Engine::GameObject> pointerPress;
    Engine::ObjectRef<Engine::GameObject> rawPointerPress;
    Engine::ObjectRef<Engine::GameObject> pointerDrag;
    Engine::ObjectRef<Engine::GameObject> pointerEnter;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The camera of the canvas under the press (null: overlay); what screen-to-local conversions need.
    [[nodiscard]] const Camera* PressEventCamera() const { return pointerPressRaycast.eventCamera; }
    [[nodiscard]] const Camera* EnterEventCamera() const { return pointerCurrentRaycast.eventCamera; }

    // Marks the event as handled.
    void Use() { used_ = true; }
    [[nodiscard]] bool Used() const { return used_; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

}  // namespace Platform::Ui
