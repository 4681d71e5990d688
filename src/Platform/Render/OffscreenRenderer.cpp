/*
 * Renders frames on the CPU into an SDL surface that can be read back or saved. Render() matches
 * the surface to the screen size, builds the draw lists, appends the dim pass and hands everything
 * to Draw(). The surface, the software renderer on it and the drawer's textures form a chain,
 * which is built in that order and torn down in reverse. The pixel readers look straight at the
 * surface, so they show whatever was drawn last.
 */
#include "Platform/Render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "Platform/Engine/Screen.h"
#include "Platform/Render/DimPass.h"
#include "Platform/Render/RenderResources.h"
#include "Platform/Render/SdlDrawer.h"
#include "Platform/Ui/CanvasDrawer.h"

namespace Platform::Render {

OffscreenRenderer::OffscreenRenderer(std::shared_ptr<RenderResources> resources)
    : resources_(std::move(resources)) {
    EnsureSize(Engine::Screen::Width(), Engine::Screen::Height());
}

OffscreenRenderer::~OffscreenRenderer() {
    // The drawer destroys its textures, which belong to the renderer, so it has to go before the
    // renderer does.
    drawer_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void OffscreenRenderer::EnsureSize(int width, int height) {
    // Same size keeps the drawer and its texture cache; a resize throws both away, and art and
    // text are rasterized again.
    if (surface_ != nullptr && surface_->w == width && surface_->h == height) {
        return;
    }
    drawer_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        // Cleared so that the destructor does not destroy it twice if making the new surface
        // throws.
        renderer_ = nullptr;
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        throw std::runtime_error(std::string("Offscreen surface could not be made: ") + SDL_GetError());
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        throw std::runtime_error(std::string("Software renderer could not be made: ") + SDL_GetError());
    }
    drawer_ = std::make_unique<SdlDrawer>(renderer_, resources_->Fonts(), resources_->Art());
}

void OffscreenRenderer::Render() {
    EnsureSize(Engine::Screen::Width(), Engine::Screen::Height());
    Ui::CanvasDrawer::BuildFrame(frame_);
    DimPass::Apply(frame_);
    Draw(frame_);
}

void OffscreenRenderer::Draw(const Ui::FrameDrawLists& frame) {
    drawer_->Draw(frame, nullptr);
    SDL_RenderPresent(renderer_);
    // Comes after the drawing because it may evict textures and advances the drawer's frame
    // counter.
    drawer_->EndFrame();
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& path, std::string& error) const {
    std::error_code ec;
    if (path.has_parent_path()) {
        // An error here is not reported by itself; it surfaces when the PNG cannot be written.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = std::string("could not write ") + path.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

int OffscreenRenderer::Width() const {
    return surface_->w;
}
int OffscreenRenderer::Height() const {
    return surface_->h;
}

uint32_t OffscreenRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return 0;
    }
    // Rows are stepped by the pitch in bytes, since SDL may pad them beyond width * 4.
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

ArgbImage OffscreenRenderer::Pixels() const {
    ArgbImage image(surface_->w, surface_->h);
    for (int y = 0; y < surface_->h; ++y) {
        for (int x = 0; x < surface_->w; ++x) {
            image.Set(x, y, PixelAt(x, y));
        }
    }
    return image;
}

}  // namespace Platform::Render
