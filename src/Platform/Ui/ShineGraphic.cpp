/*
 * Builds the shine as two quads that share a middle edge. The middle edge has the full colour and
 * the outer edges are transparent, so interpolation between the vertices gives the soft fall-off.
 */
#include "Platform/Ui/ShineGraphic.h"

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/MeshBuilder.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

ShineGraphic::ShineGraphic() {
    SetColor(Color(1, 1, 1, 0.45F));
    SetRaycastTarget(false);
}

void ShineGraphic::Populate(MeshBuilder& builder) const {
    const auto* rect = GetRectTransform();
    // Leaving before Begin means that an invisible band adds nothing to the builder.
    if (rect == nullptr || GetColor().a <= 0.0F || width_ <= 0.0F) {
        return;
    }
    const Engine::Rect r = rect->GetRect();
    // In a rectangle 100 high, an offset of 0.5 and a width of 0.25 put the centre 50 above the
    // middle and the edges 12.5 to either side of it.
    const float centre = r.Center().y + offset_ * r.height;
    const float half = width_ * r.height * 0.5F;
    // The right end sits higher than the left by a third of the width: a slanted band.
    const float slant = r.width / 3;
    Color edge = GetColor();
    // Only alpha is cleared; keeping the same red, green and blue makes the band fade without
    // shifting its hue.
    edge.a = 0;
    builder.Begin(nullptr, nullptr, Engine::Vector2(r.width, r.height));
    const auto lowLeft =
        builder.Vertex(Engine::Vector2(r.XMin(), centre - half), edge, Engine::Vector2(0, 1));
    const auto midLeft =
        builder.Vertex(Engine::Vector2(r.XMin(), centre), GetColor(), Engine::Vector2(0, 0.5F));
    const auto highLeft =
        builder.Vertex(Engine::Vector2(r.XMin(), centre + half), edge, Engine::Vector2(0, 0));
    const auto lowRight =
        builder.Vertex(Engine::Vector2(r.XMax(), centre - half + slant), edge, Engine::Vector2(1, 1));
    const auto midRight =
        builder.Vertex(Engine::Vector2(r.XMax(), centre + slant), GetColor(), Engine::Vector2(1, 0.5F));
    const auto highRight =
        builder.Vertex(Engine::Vector2(r.XMax(), centre + half + slant), edge, Engine::Vector2(1, 0));
    builder.Quad(lowLeft, midLeft, midRight, lowRight);
    builder.Quad(midLeft, highLeft, highRight, midRight);
    builder.End();
}

}  // namespace Platform::Ui
