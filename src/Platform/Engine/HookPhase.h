#pragma once

namespace Platform::Engine {

// Points of the frame where layers beneath the game plug in (see docs/engine.md for the whole order).
enum class HookPhase {
    PollEvents,  // first: the window layer reads OS events and injects input and application events
    Tween,       // after the LateUpdate-phase tasks: tweens advance
    PreRender,   // after destruction at the end of the frame: layout and safe-area fitters
    PostRender,  // after the renderer: screenshots, automation checks
};

}  // namespace Platform::Engine
