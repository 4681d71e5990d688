/*
 * Turns the polled pointer state into handler calls, with Process as the single entry point for
 * each frame. Process raycasts, updates enter and exit, and then runs Press, Drag and Release in
 * that order, all working on the shared pointer_ record. Press decides which objects own the press
 * and the drag; Drag and Release act on those owners even after the pointer has left them. Enabled
 * systems register in a shared list, and only the last of them handles input.
 */
#include "Platform/Ui/EventSystem.h"

#include <algorithm>

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ui/CanvasDrawer.h"
#include "Platform/Ui/ExecuteEvents.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/ICanvasRaycastFilter.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"

namespace Platform::Ui {

using Engine::GameObject;
using Engine::Input;
using Engine::Vector2;

namespace {

// A local static, so the list exists by the time the first system registers, whatever the order of
// static initialization. The back entry is the current system.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The object itself comes first and its root last; null gives an empty chain.
std::vector<GameObject*> Chain(GameObject* gameObject) {
    std::vector<GameObject*> chain;
    for (auto* t = gameObject != nullptr ? &gameObject->GetTransform() : nullptr; t != nullptr;
         t = t->Parent()) {
        chain.push_back(&t->GetGameObject());
    }
    return chain;
}

constexpr double kDoubleClickSeconds = 0.3;

}  // namespace

// Only the setting is copied; the copy starts with no press, no selection and no processed frame.
EventSystem::EventSystem(const EventSystem& other)
    : UIBehaviour(other), dragThreshold_(other.dragThreshold_) {}

EventSystem::~EventSystem() {
    // Keeps a dangling pointer out of the list if the system is still registered; erasing an
    // absent entry does nothing.
    std::erase(Systems(), this);
}

EventSystem* EventSystem::Current() {
    auto& systems = Systems();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
    // Removing first prevents a duplicate and moves the system to the back, which makes it
    // current.
    std::erase(Systems(), this);
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    // Forgets a press or drag under way, so it cannot resume when the system is enabled again.
    pointer_ = PointerEventData{};
    pressedLastFrame_ = false;
}

void EventSystem::Update() {
    Process();
}

namespace {

// Every raycast filter on the graphic's object must let the point hit.
bool PassesFilters(const Graphic& graphic, Vector2 screenPoint, const Camera* camera) {
    const auto& gameObject = graphic.GetGameObject();
    for (int i = 0; i < gameObject.ComponentCount(); ++i) {
        const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(&gameObject.GetComponentAt(i));
        if (filter != nullptr && !filter->IsRaycastLocationValid(screenPoint, camera)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Collects the candidates in drawing order, then tests them from last drawn to first, so the front
// graphic leads the results.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<CanvasDrawer::Visit> drawn;
    CanvasDrawer::ForEachScreenGraphic([&](const CanvasDrawer::Visit& visit) {
        if (visit.blocksRaycasts && visit.graphic->RaycastTarget()) {
            drawn.push_back(visit);
        }
    });
    // Clip rectangles count y from the top, screen points from the bottom: on a screen 1080 high,
    // y = 100 becomes 980.
    const float flippedY = static_cast<float>(Engine::Screen::Height()) - screenPoint.y;
    std::vector<RaycastResult> results;
    // The index is unsigned, so it is compared before it is decremented; an empty list ends at
    // once.
    for (std::size_t i = drawn.size(); i-- > 0;) {
        const auto& visit = drawn[i];
        if (visit.clip && !visit.clip->Contains(screenPoint.x, flippedY)) {
            continue;
        }
        const auto* rect = visit.graphic->GetRectTransform();
        if (rect == nullptr) {
            continue;
        }
        Vector2 local;
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, visit.camera,
                                                                      local)) {
            continue;
        }
        const auto r = rect->GetRect();
        // Points exactly on an edge count as inside.
        if (local.x < r.XMin() || local.x > r.XMax() || local.y < r.YMin() || local.y > r.YMax()) {
            continue;
        }
        if (!visit.graphic->Raycast(local) || !PassesFilters(*visit.graphic, screenPoint, visit.camera)) {
            continue;
        }
        RaycastResult result;
        result.gameObject = &visit.graphic->GetGameObject();
        result.graphic = visit.graphic;
        result.eventCamera = visit.camera;
        // The place in the drawing order: a larger depth is nearer the front.
        result.depth = static_cast<int>(i);
        result.screenPosition = screenPoint;
        results.push_back(std::move(result));
    }
    return results;
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) {
    auto results = RaycastAll(screenPoint);
    return results.empty() ? RaycastResult{} : results.front();
}

bool EventSystem::IsPointerOverGameObject() const {
    // Tells what the last Process found; it does not raycast again.
    return pointer_.pointerEnter.Get() != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    GameObject* previous = selected_.Get();
    if (previous == selected) {
        return;
    }
    // Stored before the events go out, so a handler that asks for the selection gets the new one.
    selected_ = selected;
    if (previous != nullptr) {
        ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    }
    if (selected != nullptr) {
        ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
    }
}

// Only the objects that differ between the two parent chains are told. Moving from child B to
// child C of the same parent A sends exit to B and enter to C, and A hears nothing.
void EventSystem::HandleEnterExit(GameObject* target) {
    GameObject* old = pointer_.pointerEnter.Get();
    if (old == target) {
        return;
    }
    const auto oldChain = Chain(old);
    const auto newChain = Chain(target);
    pointer_.pointerEnter = target;
    for (auto* object : oldChain) {
        if (std::find(newChain.begin(), newChain.end(), object) == newChain.end()) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                object, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
        }
    }
    for (auto* object : newChain) {
        if (std::find(oldChain.begin(), oldChain.end(), object) == oldChain.end()) {
            ExecuteEvents::Execute<IPointerEnterHandler>(
                object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
        }
    }
}

// Starts a press: resets the gesture state, moves the selection, and picks the press owner and the
// drag owner separately, so a button inside a scrolling area can own the press while the area owns
// the drag.
void EventSystem::Press(GameObject* target) {
    pointer_.eligibleForClick = true;
    pointer_.delta = Vector2();
    pointer_.dragging = false;
    pointer_.useDragThreshold = true;
    pointer_.pressPosition = pointer_.position;
    pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;
    pointer_.Reset();

    // A press elsewhere deselects; a press on a selectable selects it.
    SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(target));

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    // Without a handler for the press itself, the nearest click handler owns it; otherwise an
    // object that only handles clicks could never match in Release.
    if (pressed == nullptr) {
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    }
    const double now = Engine::Time::UnscaledTime();
    if (pressed != nullptr && pressed == pointer_.pointerPress.Get() &&
        now - pointer_.clickTime < kDoubleClickSeconds) {
        ++pointer_.clickCount;
    } else {
        pointer_.clickCount = 1;
    }
    pointer_.clickTime = now;
    pointer_.pointerPress = pressed;
    pointer_.rawPointerPress = target;
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    pointer_.pointerDrag = drag;
    if (drag != nullptr) {
        // Comes after useDragThreshold was set, so a handler can clear the flag here and have its
        // drag begin without the threshold.
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
    }
}

void EventSystem::Drag() {
    // Measured from where the press began, not summed over frames: with a threshold of 10, an
    // offset of (6, 8) just reaches it. Moving back afterwards does not restore the click.
    const bool pastThreshold = (pointer_.position - pointer_.pressPosition).Magnitude() >= dragThreshold_;
    if (pastThreshold) {
        // Moving away turns a tap into a drag, whoever handles the drag.
        pointer_.eligibleForClick = false;
    }
    GameObject* drag = pointer_.pointerDrag.Get();
    if (drag == nullptr) {
        return;
    }
    if (!pointer_.dragging && (pastThreshold || !pointer_.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        pointer_.dragging = true;
    }
    if (!pointer_.dragging) {
        return;
    }
    // Once the drag begins, a different object that owned the press gets its up event now and
    // loses the press, so it gets neither a second up nor a click on release.
    if (GameObject* pressed = pointer_.pointerPress.Get(); pressed != nullptr && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        pointer_.eligibleForClick = false;
        pointer_.pointerPress.Reset();
        pointer_.rawPointerPress.Reset();
    }
    if (drag->ActiveInHierarchy()) {
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer_); });
    }
}

// Ends the gesture in a fixed order: up, then either click or drop, then end drag. The drag owner
// is kept until last because end drag still needs it.
void EventSystem::Release(GameObject* target) {
    if (GameObject* pressed = pointer_.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    }
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    // Read again because the up handlers have run since the first look.
    GameObject* pressed = pointer_.pointerPress.Get();
    if (pressed != nullptr && pressed == clickHandler && pointer_.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    } else if (pointer_.pointerDrag.Get() != nullptr && pointer_.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(target, [&](IDropHandler& h) { h.OnDrop(pointer_); });
    }
    pointer_.eligibleForClick = false;
    pointer_.pointerPress.Reset();
    pointer_.rawPointerPress.Reset();
    if (GameObject* drag = pointer_.pointerDrag.Get(); drag != nullptr && pointer_.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    }
    pointer_.dragging = false;
    pointer_.pointerDrag.Reset();
}

void EventSystem::Process() {
    // One pointer, one handler: a second system (made while the first was inactive) would click again.
    if (Current() != this) {
        return;
    }
    const int64_t frame = Engine::Time::FrameCount();
    // Update and a direct call in the same frame must not send the events twice. Frame 0 is exempt
    // and may be processed repeatedly.
    if (frame == processedFrame_ && frame != 0) {
        return;
    }
    processedFrame_ = frame;
    const Vector2 position = Input::PointerPosition();
    const bool down = Input::GetPointerDown();
    const bool held = Input::GetPointer();
    const bool up = Input::GetPointerUp();

    // Taken before the position is overwritten, as it needs the previous one.
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    pointer_.pointerCurrentRaycast = Raycast(position);
    GameObject* target = pointer_.pointerCurrentRaycast.GameObject();
    // Before the press, so an object hears enter ahead of down even when the pointer first appears
    // on it.
    HandleEnterExit(target);

    // Down and up are tested separately, so a tap that starts and ends within one frame runs both
    // Press and Release and still clicks.
    if (down) {
        Press(target);
    }
    if (down || held || up || pressedLastFrame_) {
        if (pointer_.pointerPress.Get() != nullptr || pointer_.pointerDrag.Get() != nullptr ||
            pointer_.eligibleForClick) {
            Drag();
        }
    }
    if (up) {
        Release(target);
    }
    pressedLastFrame_ = held && !up;

    const Vector2 scroll = Input::MouseScrollDelta();
    if (scroll.x != 0 || scroll.y != 0) {
        // Set only while the scroll event is sent, so later events do not carry an old scroll
        // amount.
        pointer_.scrollDelta = scroll;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target,
                                                        [&](IScrollHandler& h) { h.OnScroll(pointer_); });
        pointer_.scrollDelta = Vector2();
    }
}

}  // namespace Platform::Ui
