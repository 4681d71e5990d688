/*
 * Turns a sprite key into pixels at a requested size. SourceOf decides once per key where the art
 * comes from, trying built-in shapes, PNG files and the sprite table in turn, and Render
 * dispatches on that answer. Whatever cannot be found or drawn ends as a coloured, labelled tile,
 * so a key gives a picture rather than an error. Shapes, emoji and tiles are painted on a
 * temporary cairo canvas whose pixels are taken at the end. The parsed SVGs and the chosen sources
 * are kept between calls, so files that change later are not noticed for keys already asked for.
 */
#include "Platform/Render/SpriteArt.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Render/FontLibrary.h"

namespace Platform::Render {
namespace {

// Owns a cairo surface and its drawing context for the length of one picture. Sizes below 1 are
// raised to 1, so there is always a pixel to draw on.
struct CairoImage {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    CairoImage(int width, int height) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height));
        cr = cairo_create(surface);
    }
    ~CairoImage() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    CairoImage(const CairoImage&) = delete;
    CairoImage& operator=(const CairoImage&) = delete;

    ArgbImage Take() {
        // Cairo may still hold pending drawing; the flush brings it into the pixel memory read
        // below. The stride is passed along because rows may be longer than width * 4 bytes.
        cairo_surface_flush(surface);
        return ArgbImage::FromPremultiplied(
            cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface));
    }
};

// Leaves a closed path for the caller to fill or stroke. The radius is capped at half the shorter
// side, so 100 x 40 with r = 30 uses 20 and becomes a pill; uncapped, the arcs would overlap.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    const double pi = std::numbers::pi;
    // Keeps cairo from drawing a line from an earlier point to the first arc. The arcs run
    // clockwise from the top right corner, and cairo joins them with the straight edges.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// Gives the same value in every run and on every platform, which std::hash does not promise, so a
// key's tile keeps its colour.
uint32_t Fnv1a(std::string_view text) {
    uint32_t hash = 2166136261U;
    for (const char c : text) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits where char
        // is signed.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619U;
    }
    return hash;
}

// Takes h in degrees, not negative, and s and v from 0 to 1. Each 60 degree sector has one full
// channel, one partial and one at zero, then m lifts all three. For 120, 0.45, 0.82: c = 0.369, hp
// = 2, x = 0 and m = 0.451, giving 0.451, 0.82, 0.451.
void HsvToRgb(double h, double s, double v, double& r, double& g, double& b) {
    const double c = v * s;
    const double hp = std::fmod(h / 60.0, 6.0);
    const double x = c * (1 - std::abs(std::fmod(hp, 2.0) - 1));
    double r1 = 0;
    double g1 = 0;
    double b1 = 0;
    if (hp < 1) {
        r1 = c, g1 = x;
    } else if (hp < 2) {
        r1 = x, g1 = c;
    } else if (hp < 3) {
        g1 = c, b1 = x;
    } else if (hp < 4) {
        g1 = x, b1 = c;
    } else if (hp < 5) {
        r1 = x, b1 = c;
    } else {
        r1 = c, b1 = x;
    }
    const double m = v - c;
    r = r1 + m;
    g = g1 + m;
    b = b1 + m;
}

}  // namespace

// Holds one reference to a parsed SVG. A null handle means that the lookup was made and found
// nothing usable.
struct SpriteArt::SvgHandle {
    RsvgHandle* handle = nullptr;
    ~SvgHandle() {
        if (handle != nullptr) {
            g_object_unref(handle);
        }
    }
};

SpriteArt::SpriteArt(Options options, std::shared_ptr<FontLibrary> fonts)
    : options_(std::move(options)), fonts_(std::move(fonts)) {
    const auto tablePath = options_.contentDir / "sprites" / "sprites.json";
    std::error_code ec;
    // Having no table is normal and stays silent; a table that fails to load is logged, and
    // SourceOf then skips the table step. The members are used here because the parameters have
    // been moved from.
    if (std::filesystem::exists(tablePath, ec)) {
        table_ = SpriteTable::Load(tablePath, tableError_);
        if (!table_) {
            Engine::Debug::LogError("Sprite table ignored: " + tableError_);
        }
    }
}

// Defaulted here rather than in the header because deleting the SvgHandle entries needs their
// complete type.
SpriteArt::~SpriteArt() = default;

std::optional<std::filesystem::path> SpriteArt::PngPath(std::string_view key) const {
    if (key.empty() || options_.contentDir.empty()) {
        return std::nullopt;
    }
    // An empty result from ResolveUnder counts as no file, just like a path that does not exist.
    // The error code overload keeps file system errors from throwing.
    auto path = Engine::Paths::ResolveUnder(options_.contentDir, std::string(key) + ".png");
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) {
        return std::nullopt;
    }
    return path;
}

SpriteArt::SvgHandle* SpriteArt::Svg(const std::string& codepoints) {
    // A missing or unreadable file is remembered as an empty handle, so it is looked for only once.
    if (const auto it = svgs_.find(codepoints); it != svgs_.end()) {
        // The entries are held by pointer, so a handle given out stays put when the map grows.
        return it->second->handle != nullptr ? it->second.get() : nullptr;
    }
    auto entry = std::make_unique<SvgHandle>();
    // Checked before the text becomes part of a file name. Refused text still gets an empty entry
    // below.
    if (SpriteTable::IsValidCodepoints(codepoints)) {
        for (const auto& dir : options_.emojiDirs) {
            const auto file = dir / (codepoints + ".svg");
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) {
                continue;
            }
            GError* error = nullptr;
            entry->handle = rsvg_handle_new_from_file(file.c_str(), &error);
            if (error != nullptr) {
                Engine::Debug::LogWarning("Emoji " + file.string() + " unreadable: " + error->message);
                g_error_free(error);
            }
            // The first directory that has the file decides, even if the file cannot be parsed;
            // later directories are not tried as a substitute.
            break;
        }
    }
    auto* raw = entry.get();
    svgs_.emplace(codepoints, std::move(entry));
    return raw->handle != nullptr ? raw : nullptr;
}

// The order is the precedence: a PNG wins over a table entry with the same key, and within an
// entry a named shape wins over its codepoints. Emoji is answered only once the SVG has loaded,
// otherwise the key stays a Tile.
SpriteArt::Source SpriteArt::SourceOf(std::string_view key) {
    const std::string k(key);
    if (const auto it = sources_.find(k); it != sources_.end()) {
        return it->second;
    }
    Source source = Source::Tile;
    if (IsBuiltin(key)) {
        source = Source::Builtin;
    } else if (PngPath(key)) {
        source = Source::Png;
    } else if (table_) {
        if (const auto art = table_->Find(key); art && !art->builtin.empty()) {
            source = Source::TableShape;
        } else if (art && Svg(art->codepoints) != nullptr) {
            source = Source::Emoji;
        }
    }
    sources_.emplace(k, source);
    return source;
}

// The requested size is limited to 1 to 4096 per side. It is binding for drawn art only: a PNG
// comes back at its own size, so a 512 x 512 file asked for at 64 x 64 is still 512 x 512, and the
// caller must use the image's own dimensions.
ArgbImage SpriteArt::Render(std::string_view key, int width, int height) {
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    switch (SourceOf(key)) {
        case Source::Builtin:
            return Builtin(key, width, height);
        case Source::Png: {
            const auto path = PngPath(key);
            SDL_Surface* loaded = path ? IMG_Load(path->c_str()) : nullptr;
            if (loaded != nullptr) {
                // Brings any file format to one 32-bit ARGB layout, so that the rows can be copied
                // as whole pixels.
                SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(loaded);
                if (argb != nullptr) {
                    ArgbImage image(argb->w, argb->h);
                    for (int y = 0; y < argb->h; ++y) {
                        // Rows are found through pitch, in bytes, because SDL may pad them; the
                        // target is packed at w pixels a row.
                        const auto* row =
                            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                              static_cast<std::ptrdiff_t>(y) * argb->pitch);
                        std::copy(row, row + argb->w,
                                  image.Data() + static_cast<std::ptrdiff_t>(y) * argb->w);
                    }
                    SDL_FreeSurface(argb);
                    return image;
                }
            }
            Engine::Debug::LogWarning("Sprite " + std::string(key) +
                                      ".png could not be decoded: " + SDL_GetError());
            return GeneratedTile(key, width, height);
        }
        case Source::Emoji: {
            // Find can be dereferenced because SourceOf answers Emoji only for a key the table
            // has. An empty image means the drawing failed.
            auto image = RenderEmoji(*table_->Find(key), width, height);
            return image.Empty() ? GeneratedTile(key, width, height) : image;
        }
        case Source::TableShape: {
            const auto art = table_->Find(key);
            return Builtin(art->builtin, width, height, art->tint.value_or(Ui::Color::White()));
        }
        case Source::Tile:
            break;
    }
    return GeneratedTile(key, width, height);
}

// Draws the emoji as a centred square, on a rounded background if there is a tint and with a
// corner badge if one is set. Returns an empty image on failure, which Render replaces with a
// tile.
ArgbImage SpriteArt::RenderEmoji(const EmojiArt& art, int width, int height) {
    SvgHandle* svg = Svg(art.codepoints);
    if (svg == nullptr) {
        return {};
    }
    CairoImage canvas(width, height);
    const double side = std::min(width, height);
    if (art.tint) {
        RoundedRect(canvas.cr, 0, 0, width, height, side * 0.2);
        cairo_set_source_rgba(canvas.cr, art.tint->r, art.tint->g, art.tint->b, art.tint->a);
        cairo_fill(canvas.cr);
    }
    // The tinted background leaves a rim around the art. At 100 x 60 with scale 1 the side is 60,
    // the art 51.6, and its corner lies at 24.2, 4.2.
    const double size = side * art.scale * (art.tint ? 0.86 : 1.0);
    RsvgRectangle viewport{(width - size) / 2, (height - size) / 2, size, size};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(svg->handle, canvas.cr, &viewport, &error)) {
        if (error != nullptr) {
            Engine::Debug::LogWarning(std::string("Emoji ") + art.codepoints +
                                      " failed to render: " + error->message);
            g_error_free(error);
        }
        return {};
    }
    if (!art.badge.empty()) {
        // Measured from the bottom right corner: at 100 x 100 the radius is 17 and the centre 81,
        // 81, so the disc ends at 98 and leaves room for its outline.
        const double radius = side * 0.17;
        const double cx = width - radius - side * 0.02;
        const double cy = height - radius - side * 0.02;
        cairo_arc(canvas.cr, cx, cy, radius, 0, 2 * std::numbers::pi);
        cairo_set_source_rgba(canvas.cr, 0.16, 0.14, 0.22, 0.92);
        // Keeps the circle's path, which the stroke below uses again.
        cairo_fill_preserve(canvas.cr);
        cairo_set_line_width(canvas.cr, std::max(1.0, side * 0.015));
        cairo_set_source_rgba(canvas.cr, 1, 1, 1, 0.9);
        cairo_stroke(canvas.cr);
        DrawLabel(canvas.cr, art.badge, cx, cy, radius * 1.5, radius * 1.25);
    }
    return canvas.Take();
}

// Makes a short caption from the last part of the key. "Items/icon_gold-2" becomes "icon gold 2",
// which at 11 bytes is kept whole. Longer captions shrink to at most four initials plus digits,
// and a key with nothing printable gives "?".
std::string SpriteArt::TileLabel(std::string_view key) {
    std::string_view last = key;
    if (const auto slash = last.find_last_of('/'); slash != std::string_view::npos) {
        last = last.substr(slash + 1);
    }
    std::string label;
    for (std::size_t i = 0; i < last.size(); ++i) {
        const char c = last[i];
        if (c == '_' || c == '-' || c == '.' || c == ' ') {
            // A run of separators gives one space, and leading ones give none.
            if (!label.empty() && label.back() != ' ') {
                label += ' ';
            }
            continue;
        }
        // Words of a camel-cased name get a space between them.
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
            std::islower(static_cast<unsigned char>(last[i - 1])) && !label.empty() && label.back() != ' ') {
            label += ' ';
        }
        label += c;
    }
    while (!label.empty() && label.back() == ' ') {
        label.pop_back();
    }
    if (label.size() > 12) {
        // Initials of long names, keeping a trailing number ("GoldenWateringCan 3" -> "GWC 3").
        std::string initials;
        std::string number;
        bool wordStart = true;
        for (const char c : label) {
            if (c == ' ') {
                wordStart = true;
                continue;
            }
            // Digits are gathered from anywhere in the caption, not just its end, and are not
            // counted among the four initials.
            if (std::isdigit(static_cast<unsigned char>(c))) {
                number += c;
            } else if (wordStart) {
                initials += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            wordStart = false;
        }
        label = initials.substr(0, 4) + (number.empty() ? "" : " " + number);
    }
    return label.empty() ? "?" : label;
}

ArgbImage SpriteArt::GeneratedTile(std::string_view key, int width, int height) {
    CairoImage canvas(width, height);
    const double side = std::min(width, height);
    double r = 0;
    double g = 0;
    double b = 0;
    // The hash picks only the hue, while saturation and brightness are fixed, so tiles differ in
    // colour but carry the white label equally well.
    HsvToRgb(static_cast<double>(Fnv1a(key) % 360U), 0.45, 0.82, r, g, b);
    // The outline is centred on the path, so the inset keeps its outer half inside the image: at
    // 100 pixels both are 3, and the line covers 1.5 to 4.5.
    const double inset = std::max(1.0, side * 0.03);
    RoundedRect(canvas.cr, inset, inset, width - 2 * inset, height - 2 * inset, side * 0.18);
    cairo_set_source_rgba(canvas.cr, r, g, b, 1);
    cairo_fill_preserve(canvas.cr);
    cairo_set_line_width(canvas.cr, std::max(1.0, side * 0.03));
    cairo_set_source_rgba(canvas.cr, r * 0.6, g * 0.6, b * 0.6, 1);
    cairo_stroke(canvas.cr);
    if (side >= 12) {
        DrawLabel(canvas.cr, TileLabel(key), width / 2.0, height / 2.0, width * 0.84, side * 0.26);
    }
    return canvas.Take();
}

// Keep this list in step with Builtin: a name added here without a branch there is drawn as a
// ring.
bool SpriteArt::IsBuiltin(std::string_view key) {
    return key == "UI/Builtin/White" || key == "UI/Builtin/Clear" || key == "UI/Builtin/Rounded" ||
           key == "UI/Builtin/Circle" || key == "UI/Builtin/Ring" || SpriteTable::SolidColor(key).has_value();
}

ArgbImage SpriteArt::Builtin(std::string_view key, int width, int height, const Ui::Color& color) {
    // Only untinted white can skip cairo; a tinted one is painted below in its colour.
    if (key == "UI/Builtin/White" && color == Ui::Color::White()) {
        return ArgbImage(width, height, 0xFFFFFFFFU);
    }
    if (key == "UI/Builtin/Clear") {
        return ArgbImage(width, height, 0);
    }
    if (const auto solid = SpriteTable::SolidColor(key)) {
        const Ui::Color fill = *solid * color;
        // Limits the value before scaling, since one outside 0 to 1 would spill into neighbouring
        // channels. 0.5 becomes 127.5 and rounds to 128.
        const auto channel = [](float value) {
            return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
        };
        // Premultiplied, as the other shapes come out of cairo.
        const uint32_t a = channel(fill.a);
        const auto pm = [&](float value) { return (channel(value) * a + 127) / 255; };
        return ArgbImage(width, height, (a << 24U) | (pm(fill.r) << 16U) | (pm(fill.g) << 8U) | pm(fill.b));
    }
    CairoImage canvas(width, height);
    const double side = std::min(width, height);
    cairo_set_source_rgba(canvas.cr, color.r, color.g, color.b, color.a);
    if (key == "UI/Builtin/White") {
        cairo_paint(canvas.cr);
    } else if (key == "UI/Builtin/Rounded") {
        // Corners of a third of the side: sliced by a third, they keep their radius at any size.
        RoundedRect(canvas.cr, 0, 0, width, height, side / 3.0);
        cairo_fill(canvas.cr);
    } else if (key == "UI/Builtin/Circle") {
        cairo_arc(canvas.cr, width / 2.0, height / 2.0, side / 2.0, 0, 2 * std::numbers::pi);
        cairo_fill(canvas.cr);
    } else {
        // The line is centred on its radius: at 100 pixels it is 12 wide around 44, covering 38 to
        // 50 and just touching the edge. Any name not matched above also ends here, including one
        // from the sprite table.
        cairo_set_line_width(canvas.cr, side * 0.12);
        cairo_arc(canvas.cr, width / 2.0, height / 2.0, side * 0.44, 0, 2 * std::numbers::pi);
        cairo_stroke(canvas.cr);
    }
    return canvas.Take();
}

// Draws white text centred on cx, cy, shrinking it until it fits maxWidth. The cairo argument must
// be a cairo_t. Without fonts, or with a starting size below kMinSize, nothing is drawn and the
// picture simply has no label.
void SpriteArt::DrawLabel(void* cairo, const std::string& text, double cx, double cy, double maxWidth,
                          double size) {
    if (!fonts_ || text.empty()) {
        return;
    }
    auto* cr = static_cast<cairo_t*>(cairo);
    SDL_Surface* rendered = nullptr;
    // Each try is a tenth smaller, rounded down: 26, 23, 20, 18 and so on.
    for (int pixels = static_cast<int>(size); pixels >= FontLibrary::kMinSize; pixels = pixels * 9 / 10) {
        TTF_Font* font = fonts_->Get(true, false, pixels);
        if (font == nullptr) {
            return;
        }
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
        // The last size still allowed is used even if the text is too wide, so a long label
        // overflows rather than disappears.
        if (w <= maxWidth || pixels * 9 / 10 < FontLibrary::kMinSize) {
            rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
            break;
        }
    }
    if (rendered == nullptr) {
        return;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb == nullptr) {
        return;
    }
    // Cairo paints premultiplied pixels.
    cairo_surface_t* glyphs = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
    auto* out = cairo_image_surface_get_data(glyphs);
    const int stride = cairo_image_surface_get_stride(glyphs);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * argb->pitch);
        auto* dst = reinterpret_cast<uint32_t*>(out + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < argb->w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24U;
            // Adding 127 rounds to the nearest value instead of down: white at alpha 128 gives
            // (255 * 128 + 127) / 255 = 128.
            const auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
            dst[x] =
                (a << 24U) | (pm((p >> 16U) & 0xFFU) << 16U) | (pm((p >> 8U) & 0xFFU) << 8U) | pm(p & 0xFFU);
        }
    }
    // Cairo has to be told that its pixels were written directly, or it may paint from stale data.
    cairo_surface_mark_dirty(glyphs);
    cairo_set_source_surface(cr, glyphs, cx - argb->w / 2.0, cy - argb->h / 2.0);
    cairo_paint(cr);
    // Drops only this function's reference. The context keeps the glyphs as its source, so whoever
    // draws next must set a source of their own.
    cairo_surface_destroy(glyphs);
    SDL_FreeSurface(argb);
}

}  // namespace Platform::Render
