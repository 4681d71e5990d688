#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Engine/IRenderer.h"
#include "Platform/Render/ArgbImage.h"
#include "Platform/Ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Platform::Render {

class RenderResources;
class SdlDrawer;

// Draws the frame in software into a screen-sized ARGB8888 surface, with no display: headless
// screenshots, automation, tests and the benchmarks.
class OffscreenRenderer final : public Engine::IRenderer {
public:
    explicit OffscreenRenderer(std::shared_ptr<RenderResources> resources);
    ~OffscreenRenderer() override;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Builds this frame's draw lists from the UI and world and draws them (at the screen's size).
    void Render() override;
    // Draws given lists (tests).
    void Draw(const Ui::FrameDrawLists& frame);
    // Writes the last drawn frame; false with the reason when it cannot.
    bool SavePng(const std::filesystem::path& path, std::string& error) const;
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    // A pixel of the last frame (x right, y down), 0xAARRGGBB.
    [[nodiscard]] uint32_t PixelAt(int x, int y) const;
    [[nodiscard]] ArgbImage Pixels() const;
    [[nodiscard]] SdlDrawer& Drawer() { return *drawer_; }

private:
    void EnsureSize(int width, int height);

    std::shared_ptr<RenderResources> resources_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    Ui::FrameDrawLists frame_;
};

}  // namespace Platform::Render
