#pragma once

#include <optional>

#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Ui {

class Camera;
class RectTransform;

// Conversions between screen pixels (bottom-left origin) and UI rectangles. `camera` is the camera the
// rectangle's canvas is drawn through; null for an overlay canvas, whose world units are screen pixels.
class RectTransformUtility {
public:
    [[nodiscard]] static Engine::Vector2 WorldToScreenPoint(const Camera* camera, Engine::Vector3 world);
    // The screen point as a point of the rectangle's local space (the plane of the rectangle).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Engine::Vector2 screenPoint,
                                                   const Camera* camera, Engine::Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Engine::Vector2 screenPoint,
                                                   const Camera* camera, Engine::Vector3& worldPoint);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect,
                                                           Engine::Vector2 screenPoint, const Camera* camera);
};

}  // namespace Platform::Ui
