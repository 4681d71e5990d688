/*
 * Appends a graphic's meshes and texts to a draw list, converting local points to target pixels on
 * the way. A mesh is opened by Begin, filled through Vertex, Triangle or Quad, and closed by End;
 * a text is added in one call. Meshes and texts live in separate lists, and the command list,
 * which refers to them by index, holds their common drawing order.
 */
#include "Platform/Ui/MeshBuilder.h"

#include <cmath>
#include <stdexcept>

#include "Platform/Engine/Transform.h"

namespace Platform::Ui {

using Engine::Vector2;
using Engine::Vector3;

// The list, transform and mapping function are kept as references and must outlive the builder. A
// lambda passed straight in would become a temporary std::function that is gone after the
// statement.
MeshBuilder::MeshBuilder(DrawList& list, const Engine::Transform& transform, const WorldToTarget& toTarget,
                         float alpha, std::optional<ClipRect> clip)
    : list_(list), transform_(transform), toTarget_(toTarget), alpha_(alpha), clip_(clip) {}

Vector2 MeshBuilder::ToTarget(Vector2 local) const {
    return toTarget_(transform_.TransformPoint(Vector3(local.x, local.y, 0)));
}

float MeshBuilder::PixelsPerUnit() const {
    // Subtracting the mapped origin removes the translation, leaving pure lengths: a scale of 2
    // across and 3 up gives 3.
    const Vector2 origin = ToTarget(Vector2(0, 0));
    const Vector2 right = ToTarget(Vector2(1, 0));
    const Vector2 up = ToTarget(Vector2(0, 1));
    // Rotation-independent: the larger of the two axis lengths.
    return std::max((right - origin).Magnitude(), (up - origin).Magnitude());
}

void MeshBuilder::Begin(SpritePtr sprite, std::shared_ptr<const Texture> texture, Vector2 pixelSize) {
    if (open_) {
        throw std::logic_error("MeshBuilder::Begin inside an open mesh");
    }
    open_ = true;
    MeshDraw mesh;
    mesh.sprite = std::move(sprite);
    mesh.texture = std::move(texture);
    mesh.firstVertex = static_cast<uint32_t>(list_.vertices.size());
    mesh.firstIndex = static_cast<uint32_t>(list_.indices.size());
    // A mirrored graphic can have a negative size; only its extent matters here.
    mesh.pixelWidth = std::abs(pixelSize.x);
    mesh.pixelHeight = std::abs(pixelSize.y);
    list_.meshes.push_back(std::move(mesh));
}

// Needs an open mesh, since it adds to the last one in the list. The current alpha is baked into
// the colour, so a later SetAlpha affects only vertices added after it.
uint32_t MeshBuilder::Vertex(Vector2 local, const Color& color, Vector2 uv) {
    const Vector2 p = ToTarget(local);
    auto& mesh = list_.meshes.back();
    list_.vertices.push_back(UiVertex{p.x, p.y, color.WithAlpha(color.a * alpha_), uv.x, uv.y});
    return mesh.vertexCount++;
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    auto& mesh = list_.meshes.back();
    // Turns mesh-local indices into list-wide ones: in a mesh whose first vertex is 40, corners 0,
    // 1, 2 are stored as 40, 41, 42.
    list_.indices.push_back(mesh.firstVertex + a);
    list_.indices.push_back(mesh.firstVertex + b);
    list_.indices.push_back(mesh.firstVertex + c);
    mesh.indexCount += 3;
}

// Splits along the a-c diagonal, so four vertices serve six indices.
void MeshBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(c, d, a);
}

void MeshBuilder::End() {
    if (!open_) {
        return;
    }
    open_ = false;
    const auto& mesh = list_.meshes.back();
    // A mesh without triangles is rolled back, vertices included, and gets no command. There are
    // no indices to remove in this case.
    if (mesh.indexCount == 0) {
        list_.vertices.resize(mesh.firstVertex);
        list_.meshes.pop_back();
        return;
    }
    // The command is added only now, so a text added between Begin and End is listed ahead of the
    // mesh.
    list_.commands.push_back(
        DrawCommand{DrawCommand::Kind::Mesh, static_cast<uint32_t>(list_.meshes.size() - 1), clip_});
}

void MeshBuilder::Text(std::string text, Vector2 localTopLeft, float localSize, bool bold, bool italic,
                       const Color& color, float outlineWidth, const Color& outlineColor) {
    // Decided by the fill colour alone: a fully transparent fill drops the outline as well.
    if (text.empty() || color.a * alpha_ <= 0.0F) {
        return;
    }
    const Vector2 p = ToTarget(localTopLeft);
    const float scale = PixelsPerUnit();
    TextDraw draw;
    draw.text = std::move(text);
    draw.x = p.x;
    draw.y = p.y;
    // Only the corner is transformed; lengths use the scale, so size 20 at 1.5 pixels per unit
    // becomes 30.
    draw.pixelSize = localSize * scale;
    draw.bold = bold;
    draw.italic = italic;
    draw.color = color.WithAlpha(color.a * alpha_);
    draw.outlineWidth = outlineWidth * scale;
    draw.outlineColor = outlineColor.WithAlpha(outlineColor.a * alpha_);
    list_.texts.push_back(std::move(draw));
    list_.commands.push_back(
        DrawCommand{DrawCommand::Kind::Text, static_cast<uint32_t>(list_.texts.size() - 1), clip_});
}

}  // namespace Platform::Ui
