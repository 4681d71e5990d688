#pragma once

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame; positions in screen pixels, bottom-left origin.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Platform::Engine
