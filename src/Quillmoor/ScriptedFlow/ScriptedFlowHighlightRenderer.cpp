/*
 * Keeps a texture whose alpha marks the highlighted rectangles of the screen. Highlights arrive in
 * screen pixels and are stored as child objects laid out in texture pixels; the texture is redrawn
 * from those children after each change. Awake has to run first, since without the texture
 * AddHighlight does nothing.
 */
#include "Quillmoor/ScriptedFlow/ScriptedFlowHighlightRenderer.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Texture.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;

// Gives the longer side LongSide and scales the other by the aspect: a screen of 2000 by 1000 gets
// a height of half LongSide. A square screen, or one of height 0, gets a square texture.
std::pair<int, int> ScriptedFlowHighlightRenderer::TextureSize(int screenWidth, int screenHeight) {
    const double aspect = screenHeight > 0 ? static_cast<double>(screenWidth) / screenHeight : 1.0;
    if (aspect > 1.0) {
        return {LongSide, static_cast<int>(std::lround(LongSide / aspect))};
    }
    return {static_cast<int>(std::lround(aspect * LongSide)), LongSide};
}

void ScriptedFlowHighlightRenderer::Awake() {
    const auto [width, height] =
        TextureSize(Platform::Engine::Screen::Width(), Platform::Engine::Screen::Height());
    *highlightRenderTexture_ = Platform::Ui::RenderTexture::Create(width, height, DepthBits);
    (*highlightRenderTexture_)->SetName("ScriptedFlowHighlights");
    if (auto* rect = GetGameObject().GetComponent<Platform::Ui::RectTransform>()) {
        // Anchored at the lower left and as large as the texture, so a child's anchored position
        // reads directly as texture pixels.
        rect->Set(Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(0, 0),
                  Vector2(static_cast<float>(width), static_cast<float>(height)));
    }
    Repaint();
}

void ScriptedFlowHighlightRenderer::AddHighlight(Rect screenRect) {
    const auto& texture = *highlightRenderTexture_;
    auto* parent = GetGameObject().GetComponent<Platform::Ui::RectTransform>();
    const auto* original = RectangleHighlightTemplate.Get();
    if (texture == nullptr || parent == nullptr || original == nullptr) {
        return;
    }
    const float scaleX =
        static_cast<float>(texture->Width()) / static_cast<float>(Platform::Engine::Screen::Width());
    const float scaleY =
        static_cast<float>(texture->Height()) / static_cast<float>(Platform::Engine::Screen::Height());
    auto* highlight = Platform::Engine::Object::Instantiate(*original, parent);
    // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
    highlight->GetGameObject().SetActive(true);
    const Vector2 position(screenRect.x * scaleX, screenRect.y * scaleY);
    const Vector2 size(screenRect.width * scaleX, screenRect.height * scaleY);
    highlight->SetAnchorMin(Vector2(0, 0));
    highlight->SetAnchorMax(Vector2(0, 0));
    highlight->SetSizeDelta(size);
    const Vector2 pivot = original->Pivot();
    // The anchored position is where the pivot lies, not the corner. With a texture half the
    // screen's size, a rectangle at (100, 200) of 300 by 400 becomes (50, 100) of 150 by 200, and
    // a centred pivot puts it at (125, 200).
    highlight->SetAnchoredPosition(Vector2(position.x + size.x * pivot.x, position.y + size.y * pivot.y));
    highlights->emplace_back(highlight);
    Repaint();
}

void ScriptedFlowHighlightRenderer::RemoveAllHighlights() {
    for (const auto& highlight : *highlights) {
        if (auto* rect = highlight.Get()) {
            Platform::Engine::Object::Destroy(&rect->GetGameObject());
        }
    }
    // Emptied before the repaint, so the removed rectangles are gone from the texture whenever
    // their objects really go.
    highlights->clear();
    Repaint();
}

// Undoes the pivot shift of AddHighlight and returns texture pixels, not screen pixels; highlights
// destroyed elsewhere are left out.
std::vector<Rect> ScriptedFlowHighlightRenderer::HighlightRects() const {
    std::vector<Rect> rects;
    for (const auto& highlight : *highlights) {
        if (const auto* rect = highlight.Get()) {
            const Vector2 size = rect->SizeDelta();
            const Vector2 lowerLeft =
                rect->AnchoredPosition() - Vector2(size.x * rect->Pivot().x, size.y * rect->Pivot().y);
            rects.emplace_back(lowerLeft.x, lowerLeft.y, size.x, size.y);
        }
    }
    return rects;
}

// The texture shows exactly the rectangles: clear elsewhere, opaque inside.
void ScriptedFlowHighlightRenderer::Repaint() {
    const auto& texture = *highlightRenderTexture_;
    if (texture == nullptr) {
        return;
    }
    texture->ClearAlpha(0.0F);
    for (const Rect& rect : HighlightRects()) {
        const int x0 = static_cast<int>(std::lround(rect.x));
        const int y0 = static_cast<int>(std::lround(rect.y));
        // Rounds the far edge rather than the width, so touching rectangles stay joined: from 10.4
        // with width 10.4 the fill covers 10 to 21, and a neighbour starting at 20.8 begins at 21.
        const int x1 = static_cast<int>(std::lround(rect.x + rect.width));
        const int y1 = static_cast<int>(std::lround(rect.y + rect.height));
        texture->FillAlpha(x0, y0, x1 - x0, y1 - y0, 1.0F);
    }
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
