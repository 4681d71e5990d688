#pragma once

#include <string_view>

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "Support/EngineFixture.h"

namespace Platform::Ui {
class Canvas;
class RectTransform;
}  // namespace Platform::Ui

namespace Platform::Testing {

// A headless application with a 1080 x 1920 overlay canvas named "Canvas" and an event system. Build
// under Root(), call LayOut() (or run a frame), then tap, drag or click by path ("Canvas/Buy/Label").
class UiFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] Platform::Ui::Canvas& GetCanvas() { return *canvas_; }
    [[nodiscard]] Platform::Ui::RectTransform& Root();
    // Runs the frame's UI step now: scalers, canvas placement, layout.
    void LayOut();

    // Screen bounds of a rectangle (pixels, bottom-left origin).
    [[nodiscard]] static Platform::Engine::Rect ScreenRect(const Platform::Ui::RectTransform& rect);
    [[nodiscard]] static Platform::Engine::Vector2 ScreenCenter(const Platform::Ui::RectTransform& rect);
    // Taps the centre of the object at `path`; a test failure when there is no such object or something
    // else is on top of it there. Returns whether the tap was made.
    bool ClickPath(std::string_view path);
    // Press at `from`, move in `frames` steps to `to`, release there.
    void Drag(Platform::Engine::Vector2 from, Platform::Engine::Vector2 to, int frames = 5);

private:
    Platform::Ui::Canvas* canvas_ = nullptr;
};

}  // namespace Platform::Testing
