/*
 * Turns UI draw lists into SDL render calls, rasterizing sprites, images and text into textures on
 * first use. A frame first draws its offscreen lists into render targets and then the screen list,
 * where each command goes to DrawMesh() or DrawText(). Both get their textures through a
 * string-keyed cache whose entries are stamped with the current frame number. EndFrame() uses
 * those stamps to evict old textures when over budget, so it must be called once after each frame.
 * Render targets live in a separate map and do not count towards the budget.
 */
#include "Platform/Render/SdlDrawer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "Platform/Engine/Debug.h"
#include "Platform/Render/FontLibrary.h"
#include "Platform/Render/SpriteArt.h"
#include "Platform/Ui/DrawList.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture.h"

namespace Platform::Render {
namespace {

SDL_Color ToSdl(const Ui::Color& c) {
    return SDL_Color{Ui::Color::ToByte(c.r), Ui::Color::ToByte(c.g), Ui::Color::ToByte(c.b),
                     Ui::Color::ToByte(c.a)};
}

SDL_Texture* TextureFromImage(SDL_Renderer* renderer, const ArgbImage& image) {
    // The format equals ArgbImage's pixel layout, so its rows upload unchanged with a pitch of 4
    // bytes per pixel.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             image.Width(), image.Height());
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.Data(), image.Pitch());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// A quad (corners lower-left, upper-left, upper-right, lower-right, as the UI emits them) that is an
// unrotated, unmirrored rectangle in one colour is copied with scaling, which is much faster in software
// and filters better than the triangle path.
struct RectQuad {
    SDL_FRect dst{};
    // Texture coordinates as fractions of the texture: (u0, v0) is the upper-left corner and (u1,
    // v1) the lower-right.
    float u0 = 0;
    float v0 = 0;
    float u1 = 1;
    float v1 = 1;
    Ui::Color color;
};

// Accepts only corners in the order lower-left, upper-left, upper-right, lower-right, with y
// growing downwards. The comparisons are exact, so even a slight rotation sends the mesh to the
// triangle path.
bool AsRectangle(const std::array<Ui::UiVertex, 4>& v, RectQuad& quad) {
    if (v[0].x != v[1].x || v[2].x != v[3].x || v[1].y != v[2].y || v[0].y != v[3].y) {
        return false;
    }
    for (int i = 1; i < 4; ++i) {
        if (!(v[i].color == v[0].color)) {
            return false;
        }
    }
    // The texture must be upright too: a quarter turn in u and v alone is refused, as one source
    // rectangle cannot express it.
    if (v[0].u != v[1].u || v[2].u != v[3].u || v[1].v != v[2].v || v[0].v != v[3].v) {
        return false;
    }
    // Refuses mirrored positions or texture coordinates. Equal values pass, so a quad of zero size
    // or one sampling a single point still counts.
    if (v[0].x > v[2].x || v[1].y > v[0].y || v[0].u > v[2].u || v[1].v > v[0].v) {
        return false;
    }
    // With the lower-left corner at (10, 50) and the upper-right at (40, 20), this gives x 10, y
    // 20, width 30 and height 30.
    quad.dst = SDL_FRect{v[0].x, v[1].y, v[2].x - v[0].x, v[0].y - v[1].y};
    quad.u0 = v[1].u;
    quad.v0 = v[1].v;
    quad.u1 = v[2].u;
    quad.v1 = v[0].v;
    quad.color = v[0].color;
    return true;
}

// Splits a mesh into rectangles when it is made only of quads emitted as (a, b, c), (c, d, a).
bool AsRectangles(const Ui::DrawList& list, const Ui::MeshDraw& mesh, std::vector<RectQuad>& out) {
    // On false, out may hold the quads found before the mismatch, so callers must use it only on
    // true.
    out.clear();
    if (mesh.indexCount == 0 || mesh.indexCount % 6 != 0) {
        return false;
    }
    const uint32_t* index = &list.indices[mesh.firstIndex];
    for (uint32_t q = 0; q < mesh.indexCount; q += 6) {
        const uint32_t a = index[q];
        const uint32_t c = index[q + 2];
        // Six indices such as 0, 1, 2, 2, 3, 0 pass: the fourth repeats c and the sixth repeats a.
        // One odd group rejects the whole mesh, which keeps its drawing order intact.
        if (index[q + 3] != c || index[q + 5] != a) {
            return false;
        }
        const std::array<Ui::UiVertex, 4> corners{list.vertices[a], list.vertices[index[q + 1]],
                                                  list.vertices[c], list.vertices[index[q + 4]]};
        RectQuad quad;
        if (!AsRectangle(corners, quad)) {
            return false;
        }
        // An empty quad is left out without failing the mesh; a mesh of nothing but empty quads
        // returns true and draws nothing.
        if (quad.dst.w > 0 && quad.dst.h > 0) {
            out.push_back(quad);
        }
    }
    return true;
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts,
                     std::shared_ptr<SpriteArt> art)
    : renderer_(renderer), fonts_(std::move(fonts)), art_(std::move(art)) {}

// The renderer must still exist here, because the textures were created from it.
SdlDrawer::~SdlDrawer() {
    for (auto& [key, cached] : cache_) {
        SDL_DestroyTexture(cached.texture);
    }
    for (auto& [id, cached] : targets_) {
        SDL_DestroyTexture(cached.texture);
    }
}

// Rounds sizes up to coarse steps so that an animated size does not rasterize new art for every
// pixel. 70.3 becomes 71 and then 72 (step 4); 300 becomes 304 (step 8). The 0.01 absorbs float
// noise, so 50.005 stays 50. Results never exceed 2048.
int SdlDrawer::ArtSize(float pixels) {
    const int size = std::clamp(static_cast<int>(std::ceil(pixels - 0.01F)), 1, 2048);
    const int step = size <= 64 ? 2 : (size <= 256 ? 4 : 8);
    return std::min(2048, (size + step - 1) / step * step);
}

SdlDrawer::Cached* SdlDrawer::Find(const std::string& key) {
    const auto it = cache_.find(key);
    if (it == cache_.end()) {
        return nullptr;
    }
    // A lookup counts as use, which protects the entry from eviction at the end of this frame.
    it->second.lastUsed = frame_;
    return &it->second;
}

// Takes ownership of the texture and charges 4 bytes per pixel, so 256 x 256 adds 262144. Callers
// store only after Find() missed on the same key; replacing a live entry would leak its texture
// and count its bytes twice.
SdlDrawer::Cached& SdlDrawer::Store(const std::string& key, SDL_Texture* texture, int width, int height) {
    Cached cached{texture, width, height,
                  static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U, frame_};
    bytes_ += cached.bytes;
    auto [it, inserted] = cache_.insert_or_assign(key, cached);
    return it->second;
}

SDL_Texture* SdlDrawer::SpriteTexture(const Ui::Sprite& sprite, float pixelWidth, float pixelHeight) {
    if (const auto& texture = sprite.GetTexture()) {
        return TextureOf(*texture);
    }
    const std::string& key = sprite.Key();
    const bool scalable = art_->IsScalable(key);
    // Art that does not scale gets 0 x 0 in its key, so one texture serves every drawn size. A
    // scalable sprite "coin" at 45 x 45 pixels is cached as "s:coin@46x46".
    const int width = scalable ? ArtSize(pixelWidth) : 0;
    const int height = scalable ? ArtSize(pixelHeight) : 0;
    const std::string cacheKey = "s:" + key + '@' + std::to_string(width) + 'x' + std::to_string(height);
    if (Cached* cached = Find(cacheKey)) {
        return cached->texture;
    }
    // Render() is asked for at least 1 x 1, which covers the zeros of unscalable art. The size
    // stored below is the one the image really came back with.
    const ArgbImage image = art_->Render(key, std::max(1, width), std::max(1, height));
    ++rasterized_;
    SDL_Texture* texture = TextureFromImage(renderer_, image);
    if (texture == nullptr) {
        return nullptr;
    }
    return Store(cacheKey, texture, image.Width(), image.Height()).texture;
}

// Finds or makes the target for a render texture. It serves both drawing into the texture and
// sampling from it, so both refresh its age. A changed size replaces the target, and its old
// content is lost.
SDL_Texture* SdlDrawer::RenderTarget(const Ui::Texture& texture) {
    auto it = targets_.find(texture.Id());
    if (it != targets_.end() &&
        (it->second.width != texture.Width() || it->second.height != texture.Height())) {
        SDL_DestroyTexture(it->second.texture);
        targets_.erase(it);
        it = targets_.end();
    }
    if (it == targets_.end()) {
        SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                std::max(1, texture.Width()), std::max(1, texture.Height()));
        if (target == nullptr) {
            Engine::Debug::LogError(std::string("Render texture could not be made: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
        // Records the requested size, not the one raised to 1, so the size check above still
        // matches on the next call for a zero-sized texture. Its byte count is 0 because targets
        // stay outside the budget.
        it = targets_.emplace(texture.Id(), Cached{target, texture.Width(), texture.Height(), 0, frame_})
                 .first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

SDL_Texture* SdlDrawer::TextureOf(const Ui::Texture& texture) {
    if (dynamic_cast<const Ui::RenderTexture*>(&texture) != nullptr) {
        return RenderTarget(texture);
    }
    const auto* image = dynamic_cast<const Ui::Texture2D*>(&texture);
    if (image == nullptr) {
        return nullptr;
    }
    // The key is the id alone, so once decoded, the cached pixels are used until the entry is
    // evicted.
    const std::string cacheKey = "t:" + std::to_string(texture.Id());
    if (Cached* cached = Find(cacheKey)) {
        return cached->texture;
    }
    SDL_Surface* surface = nullptr;
    if (!image->Encoded().empty()) {
        // SDL reads these bytes in place without copying, so they must stay alive until decoding
        // ends. The 1 passed to IMG_Load_RW closes the stream, even on failure.
        SDL_RWops* source =
            SDL_RWFromConstMem(image->Encoded().data(), static_cast<int>(image->Encoded().size()));
        surface = IMG_Load_RW(source, 1);
    } else if (!image->Path().empty()) {
        surface = IMG_Load(image->Path().c_str());
    }
    if (surface == nullptr) {
        // Remember the failure as a 1 x 1 clear texture, so a broken image is reported once.
        Engine::Debug::LogWarning("Image " + texture.Name() + " could not be decoded: " + IMG_GetError());
        ArgbImage clear(1, 1, 0);
        return Store(cacheKey, TextureFromImage(renderer_, clear), 1, 1).texture;
    }
    SDL_Texture* created = SDL_CreateTextureFromSurface(renderer_, surface);
    const int width = surface->w;
    const int height = surface->h;
    SDL_FreeSurface(surface);
    if (created == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
    // The pixel size is known only after decoding, so it is passed back to the texture object
    // here.
    const_cast<Ui::Texture2D*>(image)->SetDecodedSize(width, height);
    return Store(cacheKey, created, width, height).texture;
}

// Rasterizes text in white, so that one texture can be tinted to whatever colour a draw needs; the
// colour is therefore not part of the key. Bold "Hi" at size 24 with outline 2 is "x:24bo2:Hi".
// The text comes last, so its characters cannot be confused with the other fields. Null means
// there was no font or SDL gave no surface, and that is not cached.
const SdlDrawer::Cached* SdlDrawer::TextTexture(const std::string& text, int size, bool bold, bool italic,
                                                int outline) {
    const std::string cacheKey = "x:" + std::to_string(size) + (bold ? "b" : "") + (italic ? "i" : "") + 'o' +
                                 std::to_string(outline) + ':' + text;
    if (Cached* cached = Find(cacheKey)) {
        return cached;
    }
    TTF_Font* font = fonts_->Get(bold, italic, size);
    if (font == nullptr) {
        return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The face is shared through the FontLibrary, so the outline must be reset or later users
    // would get it too.
    TTF_SetFontOutline(font, 0);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int width = surface->w;
    const int height = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &Store(cacheKey, texture, width, height);
}

void SdlDrawer::DrawText(const Ui::TextDraw& text) {
    const int size = std::clamp(static_cast<int>(std::lround(text.pixelSize)), FontLibrary::kMinSize,
                                FontLibrary::kMaxSize);
    // Drawn at a whole pixel size, then scaled to the exact one.
    const float k = text.pixelSize / static_cast<float>(size);
    // Converts the outline from screen pixels to font pixels. A pixelSize of 1024 is clamped to
    // 512 and k is 2, so an outline of 3 becomes 1.5 and rounds to 2. The floor of 0.01 keeps a
    // zero size from dividing by zero.
    const int outline = static_cast<int>(std::lround(text.outlineWidth / std::max(k, 0.01F)));
    if (outline > 0) {
        if (const Cached* cached = TextTexture(text.text, size, text.bold, text.italic, outline)) {
            const SDL_Color c = ToSdl(text.outlineColor);
            SDL_SetTextureColorMod(cached->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(cached->texture, c.a);
            // An outlined texture is larger by the outline on each side. Moving it left and up by
            // that amount, scaled by k, lines its glyphs up with the fill drawn over it.
            const SDL_FRect dst{
                text.x - static_cast<float>(outline) * k, text.y - static_cast<float>(outline) * k,
                static_cast<float>(cached->width) * k, static_cast<float>(cached->height) * k};
            SDL_RenderCopyF(renderer_, cached->texture, nullptr, &dst);
        }
    }
    const Cached* cached = TextTexture(text.text, size, text.bold, text.italic, 0);
    if (cached == nullptr) {
        return;
    }
    const SDL_Color c = ToSdl(text.color);
    // Set on each draw because the cached texture keeps the tint of the last one.
    SDL_SetTextureColorMod(cached->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached->texture, c.a);
    const SDL_FRect dst{text.x, text.y, static_cast<float>(cached->width) * k,
                        static_cast<float>(cached->height) * k};
    SDL_RenderCopyF(renderer_, cached->texture, nullptr, &dst);
}

void SdlDrawer::DrawMesh(const Ui::DrawList& list, const Ui::MeshDraw& mesh) {
    SDL_Texture* texture = nullptr;
    if (mesh.texture) {
        texture = TextureOf(*mesh.texture);
    } else if (mesh.sprite) {
        texture = SpriteTexture(*mesh.sprite, mesh.pixelWidth, mesh.pixelHeight);
    }
    // Without this, a mesh whose texture failed would be drawn as a solid block of its vertex
    // colours.
    if ((mesh.texture || mesh.sprite) && texture == nullptr) {
        return;
    }
    // Static to keep its capacity between calls. All drawers share it, so meshes must not be drawn
    // from several threads at once.
    static std::vector<RectQuad> quads;
    if (AsRectangles(list, mesh, quads)) {
        int tw = 1;
        int th = 1;
        if (texture != nullptr) {
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        }
        for (const auto& quad : quads) {
            const SDL_Color c = ToSdl(quad.color);
            if (texture == nullptr) {
                // A plain fill; a stretched 1 x 1 texture would vanish under a clip rectangle.
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectF(renderer_, &quad.dst);
                continue;
            }
            // Fractions become whole texels: u from 0.25 to 0.5 on a 64-wide texture gives x 16
            // and width 16. The minimum of 1 keeps a quad that samples a single point from having
            // an empty source.
            const SDL_Rect src{
                static_cast<int>(std::lround(quad.u0 * static_cast<float>(tw))),
                static_cast<int>(std::lround(quad.v0 * static_cast<float>(th))),
                std::max(1, static_cast<int>(std::lround((quad.u1 - quad.u0) * static_cast<float>(tw)))),
                std::max(1, static_cast<int>(std::lround((quad.v1 - quad.v0) * static_cast<float>(th))))};
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_RenderCopyF(renderer_, texture, &src, &quad.dst);
        }
        // Leaves the cached texture untinted for its next use.
        if (texture != nullptr) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        return;
    }
    static std::vector<SDL_Vertex> vertices;
    vertices.resize(mesh.vertexCount);
    for (uint32_t i = 0; i < mesh.vertexCount; ++i) {
        const auto& v = list.vertices[mesh.firstVertex + i];
        vertices[i] = SDL_Vertex{SDL_FPoint{v.x, v.y}, ToSdl(v.color), SDL_FPoint{v.u, v.v}};
    }
    indexScratch_.resize(mesh.indexCount);
    for (uint32_t i = 0; i < mesh.indexCount; ++i) {
        // List indices count from the start of the list's vertices, while SDL gets only this
        // mesh's slice. With firstVertex 100, index 102 becomes 2.
        indexScratch_[i] = static_cast<int>(list.indices[mesh.firstIndex + i] - mesh.firstVertex);
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indexScratch_.data(), static_cast<int>(indexScratch_.size()));
}

void SdlDrawer::Draw(const Ui::DrawList& list) {
    // Plain fills use the renderer's draw blend mode, so translucent quads depend on this.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (list.clearColor) {
        const SDL_Color c = ToSdl(*list.clearColor);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
    }
    bool clipped = false;
    for (const auto& command : list.commands) {
        if (command.clip) {
            const auto& clip = *command.clip;
            // Rounds outwards so that partly covered edge pixels stay visible: x 10.4 with width
            // 5.2 spans 10 to 16, a width of 6.
            const SDL_Rect rect{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                                static_cast<int>(std::ceil(clip.x + clip.width) - std::floor(clip.x)),
                                static_cast<int>(std::ceil(clip.y + clip.height) - std::floor(clip.y))};
            if (rect.w <= 0 || rect.h <= 0) {
                // Nothing could show, so the command is skipped. The clip of an earlier command
                // may stay set, which is harmless as the next command drawn sets or clears its
                // own.
                continue;
            }
            SDL_RenderSetClipRect(renderer_, &rect);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipped = false;
        }
        if (command.kind == Ui::DrawCommand::Kind::Mesh) {
            DrawMesh(list, list.meshes[command.index]);
        } else {
            DrawText(list.texts[command.index]);
        }
    }
    // Keeps the last clip from leaking into whatever is drawn next on this target.
    if (clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlDrawer::Draw(const Ui::FrameDrawLists& frame, SDL_Texture* screenTarget) {
    // Offscreen lists come first so that the screen list samples textures already drawn this
    // frame. They run in the order given, so one that samples another must come after it.
    for (const auto& offscreen : frame.textures) {
        SDL_Texture* target = offscreen.target ? RenderTarget(*offscreen.target) : nullptr;
        if (target == nullptr) {
            continue;
        }
        SDL_SetRenderTarget(renderer_, target);
        Draw(offscreen.list);
    }
    // A null target means the renderer's default one, which is the surface itself for a software
    // renderer.
    SDL_SetRenderTarget(renderer_, screenTarget);
    Draw(frame.screen);
}

void SdlDrawer::EndFrame() {
    // Eviction starts above the budget but continues down to three quarters of it, so a cache near
    // the limit is not trimmed every frame. With a budget of 100 MB, crossing it frees down to 75
    // MB.
    if (bytes_ > budget_) {
        std::vector<std::pair<uint64_t, std::string>> byAge;
        byAge.reserve(cache_.size());
        for (const auto& [key, cached] : cache_) {
            // Textures used in this frame are spared, so the cache can stay over budget when a
            // single frame needs that much.
            if (cached.lastUsed < frame_) {
                byAge.emplace_back(cached.lastUsed, key);
            }
        }
        // Sorts by last use, oldest first; equal ages fall back to the key.
        std::sort(byAge.begin(), byAge.end());
        for (const auto& [age, key] : byAge) {
            if (bytes_ <= budget_ * 3 / 4) {
                break;
            }
            auto it = cache_.find(key);
            bytes_ -= it->second.bytes;
            SDL_DestroyTexture(it->second.texture);
            cache_.erase(it);
        }
    }
    // Render textures no camera drew into for a while are dropped.
    for (auto it = targets_.begin(); it != targets_.end();) {
        // A target last used in frame 1000 is dropped once frame_ reaches 1601. Its next use
        // creates a new one without the old content.
        if (it->second.lastUsed + 600 < frame_) {
            SDL_DestroyTexture(it->second.texture);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
    // Advanced last, since the age checks above compare with the frame just drawn.
    ++frame_;
    rasterized_ = 0;
}

// Counts and bytes cover the cache without render targets. The rasterized figure counts sprite art
// only and restarts in EndFrame(), so read it before that call.
SdlDrawer::Stats SdlDrawer::GetStats() const {
    return Stats{cache_.size(), bytes_, rasterized_};
}

}  // namespace Platform::Render
