#pragma once

#include <functional>

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {
class Component;
}

namespace Platform::Testing {

// Moves the pointer over a board as a player's finger would: positions in canvas units, one step per
// frame, the frames run by the fixture's own frame function. Canvas units are screen units at scale 1.
class BoardPointerDriver {
public:
    explicit BoardPointerDriver(std::function<void()> runFrame, float canvasScale = 1.0F);

    // The centre of an object on screen, in canvas units.
    [[nodiscard]] Platform::Engine::Vector2 CentreOf(const Platform::Engine::Component& object) const;

    // Press at `at` and run the frame that sees it.
    void Press(Platform::Engine::Vector2 at);
    // Move to `to` in `frames` equal steps, one frame each, the button held.
    void MoveTo(Platform::Engine::Vector2 to, int frames = 1);
    // Release where the pointer is and run the frame that sees it.
    void Release();
    // Press, move in `frames` steps and release.
    void Drag(Platform::Engine::Vector2 from, Platform::Engine::Vector2 to, int frames = 10);
    // Press and release without moving, in two frames.
    void Tap(Platform::Engine::Vector2 at);

    [[nodiscard]] Platform::Engine::Vector2 Position() const { return position_; }

private:
    [[nodiscard]] Platform::Engine::Vector2 ToScreen(Platform::Engine::Vector2 canvas) const;

    std::function<void()> runFrame_;
    float canvasScale_;
    Platform::Engine::Vector2 position_;
};

}  // namespace Platform::Testing
