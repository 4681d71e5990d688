/*
 * Picks one font file for each of four styles at construction, then opens a face per style and
 * pixel size when Get() first asks for it. Opened faces stay in a map owned by the library until
 * it is destroyed, so callers must not close them or use them afterwards. The SDL reference is
 * held for the same lifetime, and is released only after the destructor body has closed the fonts.
 */
#include "Platform/Render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "Platform/Engine/Debug.h"
#include "Platform/Render/SdlLibrary.h"

namespace Platform::Render {
namespace {

// Rows follow StyleIndex(): 0 regular, 1 bold, 2 italic, 3 both. Reordering one means reordering
// the other.
const std::array<std::array<const char*, 2>, 4> kNames{{
    {"QuillSans-Regular.ttf", "DejaVuSans.ttf"},
    {"QuillSans-Bold.ttf", "DejaVuSans-Bold.ttf"},
    {"QuillSans-Italic.ttf", "DejaVuSans-Oblique.ttf"},
    {"QuillSans-BoldItalic.ttf", "DejaVuSans-BoldOblique.ttf"},
}};

}  // namespace

FontLibrary::FontLibrary(const std::filesystem::path& contentDir) : sdl_(SdlLibrary::Acquire()) {
    const std::array<std::filesystem::path, 2> folders{contentDir / "fonts",
                                                       "/usr/share/fonts/truetype/dejavu"};
    for (std::size_t style = 0; style < kNames.size(); ++style) {
        for (const auto& folder : folders) {
            for (const char* name : kNames[style]) {
                std::error_code ec;
                // The first hit wins. The folder loop is outside the name loop, so either name in
                // the content folder beats both names in the system folder.
                if (files_[style].empty() && std::filesystem::is_regular_file(folder / name, ec)) {
                    files_[style] = folder / name;
                }
            }
        }
        // A missing style falls back to the regular face.
        if (files_[style].empty()) {
            // Works because style 0 is resolved first; if that is empty too, the entry stays
            // empty.
            files_[style] = files_[0];
        }
    }
    if (files_[0].empty()) {
        Engine::Debug::LogError(
            "No font found in content/fonts or /usr/share/fonts/truetype/dejavu: texts are not drawn");
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
}

bool FontLibrary::Available() const {
    return !files_[0].empty();
}

const std::filesystem::path& FontLibrary::FileOf(bool bold, bool italic) const {
    return files_[static_cast<std::size_t>(StyleIndex(bold, italic))];
}

TTF_Font* FontLibrary::Get(bool bold, bool italic, int pixelSize) {
    const int style = StyleIndex(bold, italic);
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    const auto key = std::make_pair(style, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    const auto& file = files_[static_cast<std::size_t>(style)];
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr && !file.empty()) {
        Engine::Debug::LogError("Font " + file.string() + " could not be opened: " + TTF_GetError());
    }
    if (font != nullptr && file == files_[0] && style != 0) {
        // No face of its own for this style: let the regular face fake it.
        TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    }
    // A null result is stored as well, so a failing file is tried and logged once per style and
    // size.
    fonts_.emplace(key, font);
    return font;
}

}  // namespace Platform::Render
