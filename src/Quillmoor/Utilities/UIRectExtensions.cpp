/*
 * Turns a UI rectangle's world corners into a screen rectangle. The outermost canvas above it
 * decides whether the corners must first be projected through the camera.
 */
#include "Quillmoor/Utilities/UIRectExtensions.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"

namespace Tarnwick::Quillmoor::Utilities {

namespace {

const Platform::Ui::Canvas* OutermostCanvas(const Platform::Engine::Transform& start) {
    const Platform::Ui::Canvas* outermost = nullptr;
    // Walks on to the root instead of stopping at the first hit, so a nested canvas is overwritten
    // by the one enclosing it. The result is null when no node has a canvas.
    for (const auto* node = &start; node != nullptr; node = node->Parent()) {
        if (const auto* canvas = node->GetGameObject().GetComponent<Platform::Ui::Canvas>()) {
            outermost = canvas;
        }
    }
    return outermost;
}

}  // namespace

Platform::Engine::Rect UIRectExtensions::ToScreenRect(const Platform::Ui::RectTransform& rect,
                                                      const Platform::Ui::Camera* camera) {
    auto corners = rect.GetWorldCorners();
    const auto* canvas = OutermostCanvas(rect);
    if (canvas == nullptr || canvas->GetRenderMode() != Platform::Ui::RenderMode::ScreenSpaceOverlay) {
        for (auto& corner : corners) {
            const auto screen = Platform::Ui::RectTransformUtility::WorldToScreenPoint(camera, corner);
            corner = Platform::Engine::Vector3(screen.x, screen.y, 0);
        }
    }
    // Two opposite corners are enough: (100, 50) and (300, 120) give x 100, y 50, width 200 and
    // height 70.
    const auto& bottomLeft = corners[0];
    const auto& topRight = corners[2];
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

}  // namespace Tarnwick::Quillmoor::Utilities
