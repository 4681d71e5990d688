#pragma once

namespace Platform::Ui {
class Canvas;
}

namespace Tarnwick::Quillmoor::VisualEffects {

class EffectSpawner;

// The main scene's part of the effects: the spawner draws its effects on the screen canvas, and its
// flyers in an overlay of their own (a camera on the flyer layer drawing into a texture shown over the
// screen, above the main canvas).
class EffectSceneBuilder {
public:
    EffectSceneBuilder() = delete;

    static constexpr const char* OverlayName = "FlyerOverlay";
    static constexpr int OverlaySortingOrder = 10000;

    static void Build(EffectSpawner& spawner, Platform::Ui::Canvas& screenCanvas);
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
