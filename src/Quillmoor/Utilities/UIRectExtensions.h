#pragma once

#include "Platform/Engine/Rect.h"

namespace Platform::Ui {
class Camera;
class RectTransform;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Utilities {

class UIRectExtensions {
public:
    UIRectExtensions() = delete;

    // The screen rectangle (pixels, bottom-left origin) the rectangle covers. Under an overlay canvas the
    // world corners already are screen points and the camera is not used.
    [[nodiscard]] static Platform::Engine::Rect ToScreenRect(const Platform::Ui::RectTransform& rect,
                                                             const Platform::Ui::Camera* camera);
};

}  // namespace Tarnwick::Quillmoor::Utilities
