/*
 * Measures text through SDL_ttf at a whole pixel size, then scales the result to the size asked
 * for. When the font library yields no font, or measuring fails, the approximate metrics answer
 * instead, so callers get a usable number either way.
 */
#include "Platform/Render/TtfFontMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Render/FontLibrary.h"

namespace Platform::Render {

// `fonts` must not be null, since both measuring methods dereference it unchecked.
TtfFontMetrics::TtfFontMetrics(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

float TtfFontMetrics::MeasureWidth(std::string_view utf8, float size, bool bold, bool italic) const {
    if (utf8.empty() || size <= 0) {
        return 0;
    }
    const int pixels =
        std::clamp(static_cast<int>(std::lround(size)), FontLibrary::kMinSize, FontLibrary::kMaxSize);
    TTF_Font* font = fonts_->Get(bold, italic, pixels);
    if (font == nullptr) {
        return fallback_.MeasureWidth(utf8, size, bold, italic);
    }
    int width = 0;
    int height = 0;
    // SDL_ttf needs a null-terminated string, which a string_view does not promise.
    const std::string text(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return fallback_.MeasureWidth(utf8, size, bold, italic);
    }
    // If 14.4 was measured at 14 pixels, the width grows by 14.4 / 14. The same ratio makes up for
    // a size that was clamped.
    return static_cast<float>(width) * size / static_cast<float>(pixels);
}

Ui::FontLineMetrics TtfFontMetrics::LineMetrics(float size, bool bold, bool italic) const {
    const int pixels = std::clamp(static_cast<int>(std::lround(std::max(size, 1.0F))), FontLibrary::kMinSize,
                                  FontLibrary::kMaxSize);
    TTF_Font* font = fonts_->Get(bold, italic, pixels);
    if (font == nullptr) {
        return fallback_.LineMetrics(size, bold, italic);
    }
    const float k = size / static_cast<float>(pixels);
    // SDL_ttf gives the descent as a negative offset from the baseline, so the sign is flipped to
    // make it a distance.
    return Ui::FontLineMetrics{static_cast<float>(TTF_FontAscent(font)) * k,
                               static_cast<float>(-TTF_FontDescent(font)) * k,
                               static_cast<float>(TTF_FontLineSkip(font)) * k};
}

}  // namespace Platform::Render
