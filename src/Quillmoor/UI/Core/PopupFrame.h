#pragma once

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Color.h"

namespace Platform::Engine {
class Transform;
}
namespace Platform::Ui {
class Image;
}

namespace Tarnwick::Quillmoor::UI {

// The frame most popups share: the full-screen dimmed background that takes taps, then the rounded panel
// the content goes on.
struct PopupFrame {
    Platform::Ui::Image& Background;
    Platform::Ui::Image& Panel;
};

// Adds the "Background" and the "Panel" of `panelSize` and `panelColor` to `root`, in that order.
PopupFrame BuildPopupFrame(Platform::Engine::Transform& root, Platform::Engine::Vector2 panelSize,
                           Platform::Ui::Color panelColor);

}  // namespace Tarnwick::Quillmoor::UI
