/*
 * Tracks enabled canvases, resolves how nested canvases relate to the ones above them, and fits
 * screen-space roots to the screen. The nesting queries climb the parent chain on each call, so
 * they follow reparenting and enabling without any cached state. Placement depends on those
 * answers and on the event camera, so it has to run again whenever the screen, scale factor or
 * camera changes.
 */
#include "Platform/Ui/Canvas.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Ui/Camera.h"
#include "Platform/Ui/CanvasUpdateRegistry.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

using Engine::Vector2;
using Engine::Vector3;

namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

Canvas::Canvas(const Canvas& other)
    : UIBehaviour(other),
      renderMode_(other.renderMode_),
      sortingOrder_(other.sortingOrder_),
      overrideSorting_(other.overrideSorting_),
      scaleFactor_(other.scaleFactor_),
      referencePixelsPerUnit_(other.referencePixelsPerUnit_),
      worldCamera_(other.worldCamera_),
      planeDistance_(other.planeDistance_) {}

Canvas::~Canvas() {
    std::erase(EnabledCanvases(), this);
}

void Canvas::Awake() {
    if (GetRectTransform() == nullptr) {
        GetGameObject().AddComponent<RectTransform>();
    }
}

// A root is placed at once, so its rectangle already fits the screen before the next UI step runs.
void Canvas::OnEnable() {
    auto& canvases = EnabledCanvases();
    if (std::find(canvases.begin(), canvases.end(), this) == canvases.end()) {
        canvases.push_back(this);
    }
    CanvasUpdateRegistry::EnsureInstalled();
    if (IsRootCanvas()) {
        UpdateRootPlacement();
    }
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

// Zero and negative factors are ignored and the old value stays, because UpdateRootPlacement
// divides by it.
void Canvas::SetScaleFactor(float factor) {
    if (factor > 0.0F) {
        scaleFactor_ = factor;
    }
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

// An assigned camera that is gone, inactive or disabled falls back to the main camera, so the
// result can still be null when no camera is enabled.
Camera* Canvas::EventCamera() const {
    if (renderMode_ == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    if (auto* camera = worldCamera_.Get(); camera != nullptr && camera->IsActiveAndEnabled()) {
        return camera;
    }
    return Camera::Main();
}

Canvas* Canvas::Of(const Engine::GameObject& gameObject) {
    for (const auto* t = &gameObject.GetTransform(); t != nullptr; t = t->Parent()) {
        if (auto* canvas = t->GetGameObject().GetComponent<Canvas>();
            canvas != nullptr && canvas->Enabled()) {
            return canvas;
        }
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    const auto* parent = GetTransform().Parent();
    return parent == nullptr || Of(parent->GetGameObject()) == nullptr;
}

// The climb does not stop at the first match: each enabled canvas found replaces the last, leaving
// the topmost one.
Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (const auto* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (auto* canvas = t->GetGameObject().GetComponent<Canvas>();
            canvas != nullptr && canvas->Enabled()) {
            root = canvas;
        }
    }
    return *root;
}

bool Canvas::IsSortingRoot() const {
    return IsRootCanvas() || overrideSorting_;
}

// Climbs until it meets a sorting root. A plain canvas inside an overriding canvas of order 5
// returns 5, even if the outermost root has order 0.
int Canvas::EffectiveSortingOrder() {
    if (IsSortingRoot()) {
        return sortingOrder_;
    }
    const auto* parent = GetTransform().Parent();
    Canvas* outer = parent != nullptr ? Of(parent->GetGameObject()) : nullptr;
    return outer != nullptr ? outer->EffectiveSortingOrder() : sortingOrder_;
}

void Canvas::UpdateRootPlacement() {
    if (!IsRootCanvas() || renderMode_ == RenderMode::WorldSpace) {
        return;
    }
    auto* rect = GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // The size is in canvas units, and the scale set below brings it back to pixels. A 1920 x 1080
    // screen at factor 2 gives 960 x 540 units, drawn at scale 2.
    const Vector2 size(width / scaleFactor_, height / scaleFactor_);
    if (!(rect->AnchorMin() == Vector2(0, 0)) || !(rect->AnchorMax() == Vector2(0, 0)) ||
        !(rect->Pivot() == Vector2(0.5F, 0.5F)) || !(rect->SizeDelta() == size)) {
        rect->Set(Vector2(0, 0), Vector2(0, 0), Vector2(0.5F, 0.5F), rect->AnchoredPosition(), size);
    }
    Vector3 position(width * 0.5F, height * 0.5F, 0);
    float scale = scaleFactor_;
    if (renderMode_ == RenderMode::ScreenSpaceCamera) {
        if (const Camera* camera = EventCamera()) {
            // The canvas fills the camera's view at the plane distance.
            const Vector3 eye = camera->GetTransform().Position();
            position = Vector3(eye.x, eye.y, eye.z + planeDistance_);
            // Pixels become world units here. With factor 2 and 0.01 units per pixel the scale is
            // 0.02, so a canvas 500 units high spans 10 world units.
            scale = scaleFactor_ * camera->WorldUnitsPerPixel();
        }
    }
    // Placed in world terms so a canvas under a plain parent still covers the screen.
    if (!(rect->Position() == position)) {
        rect->SetPosition(position);
    }
    // As with the other properties, the scale is written only when it differs, so a canvas already
    // in place triggers no setters.
    if (!(rect->LocalScale() == Vector3(scale, scale, scale))) {
        rect->SetLocalScale(Vector3(scale, scale, scale));
    }
    if (rect->LocalRotationZ() != 0.0F) {
        rect->SetLocalRotationZ(0.0F);
    }
}

const std::vector<Canvas*>& Canvas::AllCanvases() {
    return EnabledCanvases();
}

Event<>& Canvas::WillRenderCanvases() {
    static Event<> event;
    return event;
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdateRegistry::PerformUpdate();
}

}  // namespace Platform::Ui
