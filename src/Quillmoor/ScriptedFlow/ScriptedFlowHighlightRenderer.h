#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Ui {
class RectTransform;
class RenderTexture;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::ScriptedFlow {

// Paints the flow's highlight rectangles into a texture of the screen's shape (1024 pixels on its longer
// side), which the flow screen's soft mask cuts out of its dim. Its object stands on its own, outside the
// screen; the rectangles are children of its own rectangle, one texture pixel per layout unit, and the
// renderer repaints the texture whenever they change.
class ScriptedFlowHighlightRenderer : public Platform::Engine::Component {
public:
    static constexpr int LongSide = 1024;
    static constexpr int DepthBits = 24;

    // Set in the scene: the template of one rectangle, kept inactive.
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> RectangleHighlightTemplate;

    // The texture for a screen of this size.
    [[nodiscard]] static std::pair<int, int> TextureSize(int screenWidth, int screenHeight);

    // Null until the renderer has woken.
    [[nodiscard]] const std::shared_ptr<Platform::Ui::RenderTexture>& HighlightRenderTexture() const {
        return *highlightRenderTexture_;
    }
    // A rectangle in screen pixels (bottom-left origin); nothing without a texture.
    void AddHighlight(Platform::Engine::Rect screenRect);
    void RemoveAllHighlights();
    // The rectangles in texture pixels, in the order they were added.
    [[nodiscard]] std::vector<Platform::Engine::Rect> HighlightRects() const;

protected:
    void Awake() override;

private:
    void Repaint();

    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Ui::RenderTexture>> highlightRenderTexture_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Engine::ObjectRef<Platform::Ui::RectTransform>>>
        highlights;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
