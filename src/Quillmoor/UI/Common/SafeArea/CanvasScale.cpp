/*
 * Finds the canvas that holds an object and reads the scale from its root, so a nested canvas's
 * own factor is not consulted.
 */
#include "Quillmoor/UI/Common/SafeArea/CanvasScale.h"

#include "Platform/Ui/Canvas.h"

namespace Tarnwick::Quillmoor::UI::SafeArea {

std::optional<float> CanvasScaleFactor(const Platform::Engine::GameObject& gameObject) {
    Platform::Ui::Canvas* canvas = Platform::Ui::Canvas::Of(gameObject);
    if (canvas == nullptr) {
        return std::nullopt;
    }
    return canvas->RootCanvas().ScaleFactor();
}

}  // namespace Tarnwick::Quillmoor::UI::SafeArea
