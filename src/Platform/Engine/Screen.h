#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/ScreenOrientation.h"

namespace Platform::Engine {

// The device screen: a phone in portrait, 1080 × 1920 pixels unless the window layer or a test says
// otherwise. The safe area is the part not covered by a notch or a home bar, in screen pixels with the
// origin at the bottom-left; it is kept as insets from the edges, so it follows resolution changes.
// Main thread only.
class Screen {
public:
    Screen() = delete;

    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    [[nodiscard]] static float Dpi();
    [[nodiscard]] static Rect SafeArea();
    [[nodiscard]] static ScreenOrientation Orientation() { return ScreenOrientation::Portrait; }

    // Sizes below 1 pixel are raised to 1. Raises ResolutionChanged when the size changes.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    // A rectangle outside the screen is clipped to it.
    static void SetSafeArea(Rect safeArea);
    // A simulated notch (top) and home bar (bottom), plus optional side insets, in pixels.
    static void SetSafeAreaInsets(float top, float bottom, float left = 0, float right = 0);

    [[nodiscard]] static Platform::Event<>& ResolutionChanged();

    // Back to 1080 × 1920, 420 dpi, the whole screen safe.
    static void Reset();
};

}  // namespace Platform::Engine
