#pragma once

#include <vector>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/RaycastResult.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// Turns the pointer into UI events once per frame (in its Update): it raycasts the topmost raycast-target
// graphic (front canvases first, then hierarchy order, honouring canvas groups and masks) and sends
// enter/exit, down, up, click, and begin-drag/drag/end-drag/drop to the handlers found from that object
// up its parents. A press clicks when it is released over the object that took it, unless the pointer
// moved past the drag threshold in between. The current event system is the last one enabled.
class EventSystem : public UIBehaviour {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    [[nodiscard]] static EventSystem* Current();

    // Canvas units the pointer must move before a press becomes a drag (and stops being a click).
    [[nodiscard]] float PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    [[nodiscard]] Engine::GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(Engine::GameObject* selected);
    [[nodiscard]] bool IsPointerOverGameObject() const;
    [[nodiscard]] const PointerEventData& Pointer() const { return pointer_; }

    // Every raycast-target graphic under the point, front first.
    [[nodiscard]] static std::vector<RaycastResult> RaycastAll(Engine::Vector2 screenPoint);
    // The front one, or an invalid result.
    [[nodiscard]] static RaycastResult Raycast(Engine::Vector2 screenPoint);

    // Processes this frame's pointer input now (the Update does it; tests may call it directly).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void HandleEnterExit(Engine::GameObject* target);
    void Press(Engine::GameObject* target);
    void Release(Engine::GameObject* target);
    void Drag();

    float dragThreshold_ = 10.0F;
    PointerEventData pointer_;
    Engine::ObjectRef<Engine::GameObject> selected_;
    bool pressedLastFrame_ = false;
    int64_t processedFrame_ = -1;
};

}  // namespace Platform::Ui
