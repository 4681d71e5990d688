#pragma once

#include <functional>
#include <optional>

#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/DrawList.h"

namespace Platform::Ui {

class Camera;
class Canvas;
class Graphic;
class Material;

// Walks what is shown in drawing order: for each camera (by depth) the world sprites and camera canvases
// it sees, by sorting order; then the overlay canvases by sorting order. Within a canvas, children follow
// the hierarchy, canvas groups multiply alpha and block raycasts, masks clip. Builds the frame's draw
// lists, and gives the raycaster the same order so what is drawn on top is hit first.
class CanvasDrawer {
public:
    // A graphic as the walk meets it.
    struct Visit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        const Camera* camera = nullptr;  // null for overlay canvases
        float alpha = 1.0F;
        bool blocksRaycasts = true;
        bool interactable = true;
        std::optional<ClipRect> clip;  // screen pixels, y down
    };

    // Builds the screen's list and every render texture's list for this frame.
    static void BuildFrame(FrameDrawLists& out);
    // Covers the screen's list with `tint`, then draws again above it every screen graphic whose material
    // `highlighted` accepts (with everything below it in the hierarchy) and every world sprite whose
    // material it accepts, so those stay undimmed. Nothing is added for a transparent tint.
    static void AppendDim(DrawList& screen, const Color& tint,
                          const std::function<bool(const Material&)>& highlighted);
    // Calls `visit` for every graphic drawn to the screen, back to front.
    static void ForEachScreenGraphic(const std::function<void(const Visit&)>& visit);
};

}  // namespace Platform::Ui
