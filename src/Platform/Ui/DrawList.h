#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Ui/Color.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Ui {

class Texture;
class RenderTexture;

// A vertex in target pixels: x right, y down from the target's top-left corner.
struct UiVertex {
    float x = 0.0F;
    float y = 0.0F;
    Color color;
    float u = 0.0F;
    float v = 0.0F;
};

// A clip rectangle in target pixels, y down.
struct ClipRect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;
    [[nodiscard]] ClipRect Intersect(const ClipRect& other) const;
    [[nodiscard]] bool Contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// Triangles of one picture: a sprite by key, a texture, or plain colour when both are null. The whole
// picture is drawn `pixelWidth` x `pixelHeight` pixels large, which tells the renderer the size to
// rasterise vector art at.
struct MeshDraw {
    SpritePtr sprite;
    std::shared_ptr<const Texture> texture;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    float pixelWidth = 0.0F;
    float pixelHeight = 0.0F;
};

// One run of text: its top-left corner in target pixels and its size in pixels.
struct TextDraw {
    std::string text;
    float x = 0.0F;
    float y = 0.0F;
    float pixelSize = 0.0F;
    bool bold = false;
    bool italic = false;
    Color color;
    float outlineWidth = 0.0F;  // pixels; 0 draws no outline
    Color outlineColor = Color::Black();
};

struct DrawCommand {
    enum class Kind : uint8_t { Mesh, Text };
    Kind kind = Kind::Mesh;
    uint32_t index = 0;  // into meshes or texts
    std::optional<ClipRect> clip;
};

// Everything one target (the screen or a render texture) shows in a frame, in drawing order. Built by the
// UI each frame and executed by the renderer.
class DrawList {
public:
    void Clear();
    [[nodiscard]] bool Empty() const { return commands.empty(); }

    std::optional<Color> clearColor;  // fill the target first
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshDraw> meshes;
    std::vector<TextDraw> texts;
    std::vector<DrawCommand> commands;
};

// What a frame draws: the screen and each render texture a camera draws into.
struct FrameDrawLists {
    DrawList screen;
    struct Offscreen {
        std::shared_ptr<RenderTexture> target;
        DrawList list;
    };
    std::vector<Offscreen> textures;
    void Clear();
};

}  // namespace Platform::Ui
