/*
 * Starts SDL, SDL_ttf and SDL_image once for all current holders and shuts them down with the last
 * one, through a weak pointer that Acquire shares out.
 */
#include "Platform/Render/SdlLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace Platform::Render {
namespace {

std::weak_ptr<SdlLibrary>& Shared() {
    static std::weak_ptr<SdlLibrary> shared;
    return shared;
}

}  // namespace

std::shared_ptr<SdlLibrary> SdlLibrary::Acquire() {
    if (auto existing = Shared().lock()) {
        return existing;
    }
    std::shared_ptr<SdlLibrary> library(new SdlLibrary());
    // Stored only after the constructor succeeded: if it throws, the weak pointer stays empty and
    // the next Acquire tries again.
    Shared() = library;
    return library;
}

SdlLibrary::SdlLibrary() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(0) != 0) {
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        // Copied before SDL_Quit, as the message lives in SDL's own buffer.
        const std::string error = TTF_GetError();
        SDL_Quit();
        throw std::runtime_error("SDL_ttf could not start: " + error);
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlLibrary::~SdlLibrary() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

bool SdlLibrary::StartVideo(std::string& error) {
    // A failed start leaves video_ false, so a later call tries again.
    if (video_) {
        return true;
    }
    // No display and no driver chosen: draw into nothing rather than fail.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    video_ = true;
    return true;
}

}  // namespace Platform::Render
