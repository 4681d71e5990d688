#pragma once

namespace Platform::Ui {

// How a canvas is placed: over everything in screen pixels, in front of a camera, or in the world.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

}  // namespace Platform::Ui
