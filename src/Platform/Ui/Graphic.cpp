/*
 * Supplies the default behaviour of a drawable: one coloured quad over its rectangle, a hit test
 * that accepts any point, and layout invalidation, which the header's enable and disable hooks
 * also trigger.
 */
#include "Platform/Ui/Graphic.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/MeshBuilder.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(GetGameObject());
}

void Graphic::Populate(MeshBuilder& builder) const {
    const auto* rect = GetRectTransform();
    // A fully transparent graphic emits no geometry at all, not even an empty batch.
    if (rect == nullptr || color_.a <= 0.0F) {
        return;
    }
    const auto r = rect->GetRect();
    builder.Begin(nullptr, nullptr, Engine::Vector2(r.width, r.height));
    // Corners go round from (XMin, YMin) by way of YMax; v runs against y, so the YMax edge gets v
    // = 0.
    const auto a = builder.Vertex(Engine::Vector2(r.XMin(), r.YMin()), color_, Engine::Vector2(0, 1));
    const auto b = builder.Vertex(Engine::Vector2(r.XMin(), r.YMax()), color_, Engine::Vector2(0, 0));
    const auto c = builder.Vertex(Engine::Vector2(r.XMax(), r.YMax()), color_, Engine::Vector2(1, 0));
    const auto d = builder.Vertex(Engine::Vector2(r.XMax(), r.YMin()), color_, Engine::Vector2(1, 1));
    builder.Quad(a, b, c, d);
    builder.End();
}

bool Graphic::Raycast(Engine::Vector2 /*local*/) const {
    return true;
}

void Graphic::SetLayoutDirty() {
    // An object without a rectangle, or inactive in the hierarchy, requests no rebuild.
    if (auto* rect = GetRectTransform(); rect != nullptr && GetGameObject().ActiveInHierarchy()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace Platform::Ui
