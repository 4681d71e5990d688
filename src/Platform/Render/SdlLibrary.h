#pragma once

#include <memory>
#include <string>

namespace Platform::Render {

// SDL, SDL_ttf and SDL_image, initialised while anyone holds the library. Video starts only when a
// window is asked for (offscreen drawing needs none); with no display and no driver chosen, the
// offscreen video driver is used.
class SdlLibrary {
public:
    // Throws std::runtime_error with SDL's message when SDL or SDL_ttf cannot start.
    static std::shared_ptr<SdlLibrary> Acquire();
    // Starts the video subsystem; false (with the error) when there is no way to open a window.
    bool StartVideo(std::string& error);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

private:
    SdlLibrary();
    bool video_ = false;
};

}  // namespace Platform::Render
