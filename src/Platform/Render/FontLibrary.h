#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

struct _TTF_Font;

namespace Platform::Render {

class SdlLibrary;

// The game's font in its four styles at any pixel size, opened on first use. It looks in
// content/fonts (QuillSans-Regular.ttf / -Bold / -Italic / -BoldItalic, or any DejaVu Sans files there)
// and then in the system's DejaVu folder.
class FontLibrary {
public:
    explicit FontLibrary(const std::filesystem::path& contentDir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when no font file could be opened (text is then not drawn).
    [[nodiscard]] _TTF_Font* Get(bool bold, bool italic, int pixelSize);
    [[nodiscard]] bool Available() const;
    [[nodiscard]] const std::filesystem::path& FileOf(bool bold, bool italic) const;

    // Sizes are kept within this range.
    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 512;

private:
    static int StyleIndex(bool bold, bool italic) { return (bold ? 1 : 0) + (italic ? 2 : 0); }

    std::shared_ptr<SdlLibrary> sdl_;
    std::array<std::filesystem::path, 4> files_;
    std::map<std::pair<int, int>, _TTF_Font*> fonts_;
};

}  // namespace Platform::Render
