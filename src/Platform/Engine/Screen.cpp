/*
 * Answers the screen's size, density and safe area from one shared state that setters change. The
 * safe area is stored as four edge insets and turned back into a rectangle on each read, so the
 * clamping against the current size happens there. Only a real size change raises the event;
 * density and inset changes are silent.
 */
#include "Platform/Engine/Screen.h"

#include <algorithm>

namespace Platform::Engine {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    float insetTop = 0;
    float insetBottom = 0;
    float insetLeft = 0;
    float insetRight = 0;
    Platform::Event<> resolutionChanged;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}

// Clamps left before right and bottom before top, so each second inset gets only the room the
// first leaves and the size can't go negative. At 1080 × 1920 with top 100 and bottom 50 the
// result is {0, 50, 1080, 1770}.
Rect Screen::SafeArea() {
    const ScreenState& s = State();
    const auto w = static_cast<float>(s.width);
    const auto h = static_cast<float>(s.height);
    const float left = std::clamp(s.insetLeft, 0.0f, w);
    const float right = std::clamp(s.insetRight, 0.0f, w - left);
    const float bottom = std::clamp(s.insetBottom, 0.0f, h);
    const float top = std::clamp(s.insetTop, 0.0f, h - bottom);
    return {left, bottom, w - left - right, h - bottom - top};
}

void Screen::SetResolution(int width, int height) {
    ScreenState& s = State();
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == s.width && height == s.height) {
        return;
    }
    // Both sizes are stored before the event, so subscribers read the new pair.
    s.width = width;
    s.height = height;
    s.resolutionChanged.Invoke();
}

void Screen::SetDpi(float dpi) {
    // The comparison is also false for NaN, which therefore becomes 1 too.
    State().dpi = dpi > 0 ? dpi : 1;
}

// Insets are measured against the size at the time of the call, so set the resolution first. A
// rectangle wholly right of the screen gives xMin = xMax = width, an area of zero width.
void Screen::SetSafeArea(Rect safeArea) {
    ScreenState& s = State();
    const auto w = static_cast<float>(s.width);
    const auto h = static_cast<float>(s.height);
    const float xMin = std::clamp(safeArea.XMin(), 0.0f, w);
    const float xMax = std::clamp(safeArea.XMax(), xMin, w);
    const float yMin = std::clamp(safeArea.YMin(), 0.0f, h);
    const float yMax = std::clamp(safeArea.YMax(), yMin, h);
    s.insetLeft = xMin;
    s.insetRight = w - xMax;
    s.insetBottom = yMin;
    s.insetTop = h - yMax;
}

// Only negatives are cut here; oversized insets are stored as given and limited when read.
void Screen::SetSafeAreaInsets(float top, float bottom, float left, float right) {
    ScreenState& s = State();
    s.insetTop = std::max(0.0f, top);
    s.insetBottom = std::max(0.0f, bottom);
    s.insetLeft = std::max(0.0f, left);
    s.insetRight = std::max(0.0f, right);
}

Platform::Event<>& Screen::ResolutionChanged() {
    return State().resolutionChanged;
}

void Screen::Reset() {
    ScreenState& s = State();
    s.width = 1080;
    s.height = 1920;
    s.dpi = 420;
    s.insetTop = s.insetBottom = s.insetLeft = s.insetRight = 0;
    // Subscribers are dropped without being told that the size went back.
    s.resolutionChanged.Clear();
}

}  // namespace Platform::Engine
