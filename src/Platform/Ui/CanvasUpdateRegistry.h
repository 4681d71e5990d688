#pragma once

namespace Platform::Ui {

// The UI's step of each frame, run by the engine's pre-render hook: canvas scalers, root canvas placement,
// Canvas::WillRenderCanvases (safe-area fitters and the like), then the pending layout rebuilds and their
// post-layout callbacks, then the marked text meshes. Installed once the first canvas is enabled.
class CanvasUpdateRegistry {
public:
    static void PerformUpdate();
    // Registers the pre-render hook with the running application (again after a new one started).
    static void EnsureInstalled();
    [[nodiscard]] static bool IsRebuildingLayout();
};

}  // namespace Platform::Ui
