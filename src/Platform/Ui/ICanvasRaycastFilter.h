#pragma once

#include "Platform/Engine/Vector2.h"

namespace Platform::Ui {

class Camera;

// A component on a graphic's object that may let a pointer hit on that graphic through to whatever lies
// below: asked after the graphic's own hit test, with the screen point (pixels, bottom-left origin).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;

    [[nodiscard]] virtual bool IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                                      const Camera* eventCamera) const = 0;

protected:
    ICanvasRaycastFilter() = default;
    ICanvasRaycastFilter(const ICanvasRaycastFilter&) = default;
    ICanvasRaycastFilter& operator=(const ICanvasRaycastFilter&) = default;
};

}  // namespace Platform::Ui
