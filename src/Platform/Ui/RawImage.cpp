/*
 * Emits one textured quad covering the rectangle, tinted with the graphic's colour. The mesh is
 * opened with either a sprite or a texture, filled with four vertices and closed.
 */
#include "Platform/Ui/RawImage.h"

#include "Platform/Ui/MeshBuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture.h"

namespace Platform::Ui {

using Engine::Vector2;

void RawImage::Populate(MeshBuilder& builder) const {
    const auto* rectTransform = GetRectTransform();
    // Returning before Begin means a fully transparent image adds no geometry.
    if (rectTransform == nullptr || GetColor().a <= 0.0F) {
        return;
    }
    const auto r = rectTransform->GetRect();
    const float ppu = builder.PixelsPerUnit();
    // A texture showing a sprite (a video's frame) is drawn as that sprite.
    auto shown = texture_ != nullptr ? texture_->ShownSprite() : nullptr;
    if (shown != nullptr) {
        builder.Begin(std::move(shown), nullptr, Vector2(r.width * ppu, r.height * ppu));
    } else {
        builder.Begin(nullptr, texture_, Vector2(r.width * ppu, r.height * ppu));
    }
    const auto& color = GetColor();
    const auto& uv = uvRect_;
    // Texture y runs down while rectangle y runs up, so the bottom vertices take the larger v.
    // With the default uvRect_ the lower-left corner gets (0, 1) and the upper-left (0, 0).
    const auto a = builder.Vertex(Vector2(r.XMin(), r.YMin()), color, Vector2(uv.XMin(), uv.YMax()));
    const auto b = builder.Vertex(Vector2(r.XMin(), r.YMax()), color, Vector2(uv.XMin(), uv.YMin()));
    const auto c = builder.Vertex(Vector2(r.XMax(), r.YMax()), color, Vector2(uv.XMax(), uv.YMin()));
    const auto d = builder.Vertex(Vector2(r.XMax(), r.YMin()), color, Vector2(uv.XMax(), uv.YMax()));
    builder.Quad(a, b, c, d);
    builder.End();
}

}  // namespace Platform::Ui
