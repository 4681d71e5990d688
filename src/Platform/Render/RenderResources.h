#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace Platform::Render {

class FontLibrary;
class SdlLibrary;
class SpriteArt;

// What every renderer draws with: SDL, the fonts and the sprite art. Creating it also makes UI text lay
// out with the real font metrics.
class RenderResources {
public:
    struct Options {
        std::filesystem::path contentDir;              // empty: the application's streaming assets
        std::vector<std::filesystem::path> emojiDirs;  // empty: DefaultEmojiDirs()
    };

    // Throws std::runtime_error when SDL or SDL_ttf cannot start.
    static std::shared_ptr<RenderResources> Create(Options options);
    ~RenderResources();
    RenderResources(const RenderResources&) = delete;
    RenderResources& operator=(const RenderResources&) = delete;

    [[nodiscard]] const std::shared_ptr<FontLibrary>& Fonts() const { return fonts_; }
    [[nodiscard]] const std::shared_ptr<SpriteArt>& Art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<SdlLibrary>& Sdl() const { return sdl_; }

    // Where emoji SVGs are looked for: $QUILL_EMOJI_DIR, <content>/emoji, the build's art/emoji beside or
    // above the executable, and the art cache of the source tree ($QUILL_SOURCE_DIR).
    [[nodiscard]] static std::vector<std::filesystem::path> DefaultEmojiDirs(
        const std::filesystem::path& contentDir);

private:
    RenderResources() = default;
    std::shared_ptr<SdlLibrary> sdl_;
    std::shared_ptr<FontLibrary> fonts_;
    std::shared_ptr<SpriteArt> art_;
};

}  // namespace Platform::Render
