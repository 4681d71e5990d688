/*
 * Turns pointer gestures given in canvas units into injected screen input, and runs one frame
 * after each injected event so that the code under test sees every step on its own. Press stores
 * the position, MoveTo starts from the stored position and Release lets go there, so a gesture
 * built by hand begins with Press. Drag and Tap chain these calls in that order.
 */
#include "Support/BoardPointerDriver.h"

#include <utility>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Testing {

using Platform::Engine::Input;
using Platform::Engine::Vector2;

BoardPointerDriver::BoardPointerDriver(std::function<void()> runFrame, float canvasScale)
    : runFrame_(std::move(runFrame)), canvasScale_(canvasScale) {}

Vector2 BoardPointerDriver::CentreOf(const Platform::Engine::Component& object) const {
    if (const auto* rect = object.GetComponent<Platform::Ui::RectTransform>(); rect != nullptr) {
        const auto corners = rect->GetWorldCorners();
        // The mean of two opposite corners is the centre: at scale 2, corners (100, 40) and (300,
        // 80) give (200, 60), then (100, 30) in canvas units.
        return Vector2{(corners[0].x + corners[2].x) * 0.5F, (corners[0].y + corners[2].y) * 0.5F} /
               canvasScale_;
    }
    const auto position = object.GetTransform().Position();
    return Vector2{position.x, position.y} / canvasScale_;
}

Vector2 BoardPointerDriver::ToScreen(Vector2 canvas) const {
    return canvas * canvasScale_;
}

void BoardPointerDriver::Press(Vector2 at) {
    position_ = at;
    Input::InjectPointerDown(ToScreen(at));
    runFrame_();
}

void BoardPointerDriver::MoveTo(Vector2 to, int frames) {
    const Vector2 from = position_;
    // A count below 1 still makes one step, which keeps the division below from dividing by zero
    // and still reaches `to`.
    const int steps = frames < 1 ? 1 : frames;
    for (int step = 1; step <= steps; ++step) {
        // Each step is measured from the fixed start, not from the last position, so steps stay
        // equal: x from 0 to 10 in 4 frames gives 2.5, 5, 7.5 and 10.
        position_ = Vector2::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        Input::InjectPointerMove(ToScreen(position_));
        runFrame_();
    }
}

void BoardPointerDriver::Release() {
    Input::InjectPointerUp(ToScreen(position_));
    runFrame_();
}

void BoardPointerDriver::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void BoardPointerDriver::Tap(Vector2 at) {
    Press(at);
    Release();
}

}  // namespace Platform::Testing
