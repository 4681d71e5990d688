#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/DrawList.h"

namespace Platform::Engine {
class Transform;
}

namespace Platform::Ui {

class Texture;
class Material;

// Turns a graphic's geometry, given in its own local space, into target pixels on a draw list. Made by
// the canvas walker for each graphic: it knows the graphic's transform, how world points map to the
// target, the alpha inherited from canvas groups, and the clip of enclosing masks.
class MeshBuilder {
public:
    using WorldToTarget = std::function<Engine::Vector2(Engine::Vector3)>;

    MeshBuilder(DrawList& list, const Engine::Transform& transform, const WorldToTarget& toTarget,
                float alpha, std::optional<ClipRect> clip);

    [[nodiscard]] Engine::Vector2 ToTarget(Engine::Vector2 local) const;
    // Target pixels per local unit (horizontal), for sizes such as text.
    [[nodiscard]] float PixelsPerUnit() const;
    [[nodiscard]] float Alpha() const { return alpha_; }
    // Multiplies the alpha of what is added next (a material's object alpha).
    void SetAlpha(float alpha) { alpha_ = alpha; }

    // A mesh of `sprite` or `texture` (both null: plain colour) shown `pixelSize` large as a whole.
    void Begin(SpritePtr sprite, std::shared_ptr<const Texture> texture, Engine::Vector2 pixelSize);
    // Returns the vertex's index within the current mesh.
    uint32_t Vertex(Engine::Vector2 local, const Color& color, Engine::Vector2 uv);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    // Corners in order lower-left, upper-left, upper-right, lower-right.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void End();

    // A text run whose top-left corner is at `localTopLeft`, `localSize` units high.
    void Text(std::string text, Engine::Vector2 localTopLeft, float localSize, bool bold, bool italic,
              const Color& color, float outlineWidth, const Color& outlineColor);

private:
    DrawList& list_;
    const Engine::Transform& transform_;
    const WorldToTarget& toTarget_;
    float alpha_;
    std::optional<ClipRect> clip_;
    bool open_ = false;
};

}  // namespace Platform::Ui
