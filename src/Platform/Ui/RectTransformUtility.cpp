/*
 * Turns screen points into world or rectangle-local points and tests whether a rectangle is hit.
 * The calls build on one another: the hit test asks for a local point, which asks for a world
 * point, and a false from either step is passed up. With a null camera, screen x and y serve
 * directly as world x and y.
 */
#include "Platform/Ui/RectTransformUtility.h"

#include "Platform/Ui/Camera.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

using Engine::Vector2;
using Engine::Vector3;

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera == nullptr) {
        return world.XY();
    }
    return camera->WorldToScreenPoint(world).XY();
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    // The view is orthographic along z, so a screen point maps to one x, y at any depth.
    if (camera == nullptr) {
        worldPoint = Vector3(screenPoint.x, screenPoint.y, rect.Position().z);
        return true;
    }
    const Vector3 onCamera = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0));
    worldPoint = Vector3(onCamera.x, onCamera.y, rect.Position().z);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const Vector3 scale = rect.LossyScale();
    // With zero scale on either axis the rectangle is flattened and has no inverse mapping.
    // Leaving here keeps localPoint as the caller had it.
    if (scale.x == 0 || scale.y == 0) {
        return false;
    }
    localPoint = rect.InverseTransformPoint(world).XY();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) {
        return false;
    }
    // Both the rectangle and the point are in local space. The edges count as inside, so a point
    // exactly at XMax is a hit.
    const auto r = rect.GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace Platform::Ui
