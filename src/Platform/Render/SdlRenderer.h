#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Core/Subscription.h"
#include "Platform/Engine/IRenderer.h"
#include "Platform/Ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Platform::Render {

class RenderResources;
class SdlDrawer;

// The desktop window: a portrait phone of the screen's logical size (1080 x 1920) scaled into a
// resizable window and letterboxed. The mouse is the touch pointer, Escape is the back button, closing
// the window quits, minimising pauses. A simulated notch and home bar are drawn over the unsafe margins.
class SdlRenderer final : public Engine::IRenderer {
public:
    struct Options {
        int windowWidth = 540;
        int windowHeight = 960;
        std::string title = "Quillmoor";
        bool vsync = true;
        bool software = false;  // draw without the graphics driver
    };

    // Null with the reason when no window can be opened. Hooks its event polling into the frame.
    static std::unique_ptr<SdlRenderer> Create(std::shared_ptr<RenderResources> resources,
                                               const Options& options, std::string& error);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render() override;
    [[nodiscard]] bool PacesFrames() const override { return vsync_; }
    // Reads the window's events into the engine's input and application events.
    void PollEvents();
    [[nodiscard]] uint32_t WindowId() const;

private:
    SdlRenderer() = default;
    void DrawUnsafeMargins();

    std::shared_ptr<RenderResources> resources_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    Ui::FrameDrawLists frame_;
    Subscription pollHook_;
    bool vsync_ = false;
    bool mouseDown_ = false;
};

}  // namespace Platform::Render
