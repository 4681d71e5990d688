/*
 * Keeps a shared list of enabled cameras and converts points between world, viewport and
 * target-pixel space. OnEnable and OnDisable maintain the list, which Main and AllCameras filter
 * again by active state before use. The world-to-screen conversions are chained through viewport
 * space, so the projection is written once in each direction.
 */
#include "Platform/Ui/Camera.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Texture.h"

namespace Platform::Ui {

using Engine::Vector3;

namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

// The list holds raw pointers, so a camera must leave it before its memory goes away, even if
// OnDisable did not run.
Camera::~Camera() {
    std::erase(EnabledCameras(), this);
}

void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) {
        cameras.push_back(this);
    }
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

int Camera::PixelWidth() const {
    return targetTexture_ ? targetTexture_->Width() : Engine::Screen::Width();
}

int Camera::PixelHeight() const {
    return targetTexture_ ? targetTexture_->Height() : Engine::Screen::Height();
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(std::max(1, PixelHeight()));
}

// The view is twice the orthographic size high. With size 5 and a target 1000 pixels high, a pixel
// is 10 / 1000 = 0.01 units.
float Camera::WorldUnitsPerPixel() const {
    return 2.0F * orthographicSize_ / static_cast<float>(std::max(1, PixelHeight()));
}

// The eye maps to 0.5 on both axes. With size 5 and the eye at y = 0, world y = 5 gives 5 / 10 +
// 0.5 = 1, the top edge.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * Aspect();
    return {(world.x - eye.x) / (2.0F * halfWidth) + 0.5F, (world.y - eye.y) / (2.0F * halfHeight) + 0.5F,
            world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = GetTransform().Position();
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * Aspect();
    return {eye.x + (viewport.x - 0.5F) * 2.0F * halfWidth, eye.y + (viewport.y - 0.5F) * 2.0F * halfHeight,
            eye.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(std::max(1, PixelWidth())),
            screen.y / static_cast<float>(std::max(1, PixelHeight())), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The range check also keeps the shift below 32, beyond which it would be undefined. The default
// mask of -1 has each bit set, so it accepts layers 0 to 31.
bool Camera::SeesLayer(int layer) const {
    if (layer < 0 || layer > 31) {
        return false;
    }
    return (static_cast<unsigned>(cullingMask_) & (1U << static_cast<unsigned>(layer))) != 0;
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (auto* camera : EnabledCameras()) {
        if (!camera->IsActiveAndEnabled()) {
            continue;
        }
        if (camera->GetGameObject().CompareTag("MainCamera")) {
            return camera;
        }
        if (first == nullptr) {
            first = camera;
        }
    }
    return first;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (auto* camera : EnabledCameras()) {
        if (camera->IsActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    // The sort is stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

}  // namespace Platform::Ui
