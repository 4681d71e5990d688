#pragma once

#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/RenderMode.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

class Camera;

// The root of a UI tree that is drawn: canvases draw in sorting order (then in the order they were
// enabled), their children in hierarchy order. A root canvas in a screen-space mode drives its own
// rectangle to cover the screen at its scale factor. A nested canvas draws inside its parent canvas
// unless it overrides sorting, in which case it is ordered on its own by its sorting order.
class Canvas : public UIBehaviour {
public:
    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;

    [[nodiscard]] RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    [[nodiscard]] int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    [[nodiscard]] bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // Canvas units to screen pixels (set by a CanvasScaler when there is one).
    [[nodiscard]] float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    [[nodiscard]] float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    // The camera of a camera-space or world-space canvas; null means the main camera.
    [[nodiscard]] Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    // The camera this canvas is drawn through; null for an overlay canvas.
    [[nodiscard]] Camera* EventCamera() const;
    [[nodiscard]] float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    // No enabled canvas above it.
    [[nodiscard]] bool IsRootCanvas() const;
    [[nodiscard]] Canvas& RootCanvas();
    // The sorting order this canvas draws with: its own when it is a root or overrides sorting, else the
    // order of the canvas it draws inside.
    [[nodiscard]] int EffectiveSortingOrder();
    // True when this canvas is drawn as a unit of its own (a root, or a nested canvas overriding sorting).
    [[nodiscard]] bool IsSortingRoot() const;

    // Places a root screen-space canvas over the screen; the frame's UI step calls it before layout.
    void UpdateRootPlacement();

    // The enabled canvases in the order they were enabled.
    [[nodiscard]] static const std::vector<Canvas*>& AllCanvases();
    // Raised every frame just before the canvases are laid out and drawn.
    [[nodiscard]] static Event<>& WillRenderCanvases();
    // Runs the UI step now: scalers, root placement, the will-render callbacks and pending layout.
    static void ForceUpdateCanvases();
    // The nearest enabled canvas on the object or above it; null when there is none.
    [[nodiscard]] static Canvas* Of(const Engine::GameObject& gameObject);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0F;
    float referencePixelsPerUnit_ = 100.0F;
    Engine::ObjectRef<Camera> worldCamera_;
    float planeDistance_ = 100.0F;
};

}  // namespace Platform::Ui
