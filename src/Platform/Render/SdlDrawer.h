#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform::Ui {
class DrawList;
struct FrameDrawLists;
struct MeshDraw;
struct TextDraw;
class Sprite;
class Texture;
}  // namespace Platform::Ui

namespace Platform::Render {

class FontLibrary;
class SpriteArt;

// Executes the UI's draw lists on one SDL renderer, with that renderer's texture cache: sprite art made
// at the size it is drawn (in small size steps, so a tween does not rasterise every frame), text runs,
// decoded images and the render textures cameras draw into. Least recently used textures go once the
// cache passes its budget.
class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, std::shared_ptr<SpriteArt> art);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Render textures first, then the screen list on `screenTarget` (null: the renderer's own output).
    void Draw(const Ui::FrameDrawLists& frame, SDL_Texture* screenTarget = nullptr);
    // One list on the current target.
    void Draw(const Ui::DrawList& list);
    // Ends the frame: evicts textures beyond the budget.
    void EndFrame();

    struct Stats {
        std::size_t textures = 0;
        std::size_t bytes = 0;
        int rasterizedThisFrame = 0;
    };
    [[nodiscard]] Stats GetStats() const;
    void SetBudgetBytes(std::size_t bytes) { budget_ = bytes; }

    // The size art is made at for a drawn size: whole pixels in steps that grow with the size.
    [[nodiscard]] static int ArtSize(float pixels);

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::size_t bytes = 0;
        uint64_t lastUsed = 0;
    };
    void DrawMesh(const Ui::DrawList& list, const Ui::MeshDraw& mesh);
    void DrawText(const Ui::TextDraw& text);
    SDL_Texture* SpriteTexture(const Ui::Sprite& sprite, float pixelWidth, float pixelHeight);
    SDL_Texture* TextureOf(const Ui::Texture& texture);
    SDL_Texture* RenderTarget(const Ui::Texture& texture);
    const Cached* TextTexture(const std::string& text, int size, bool bold, bool italic, int outline);
    Cached* Find(const std::string& key);
    Cached& Store(const std::string& key, SDL_Texture* texture, int width, int height);

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    std::shared_ptr<SpriteArt> art_;
    std::unordered_map<std::string, Cached> cache_;
    std::unordered_map<uint64_t, Cached> targets_;
    uint64_t frame_ = 1;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 192U * 1024U * 1024U;
    int rasterized_ = 0;
    std::vector<int> indexScratch_;
};

}  // namespace Platform::Render
