#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Camera;
class Canvas;
class RawImage;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::OverlayEffects {

// The layer the flyers are drawn in: a camera renders the flyer particles into a texture that an image on
// a canvas of its own shows over the screen. It renders only while a flyer is in the air, counted by the
// flyers themselves.
class FlyerOverlayCanvas : public Platform::Engine::Component {
public:
    // Height of the render texture in pixels; its width follows the screen's aspect.
    static constexpr int TextureHeight = 1024;

    Platform::Engine::ObjectRef<Platform::Ui::Camera> RenderCamera;
    Platform::Engine::ObjectRef<Platform::Ui::RawImage> RenderImage;
    Platform::Engine::ObjectRef<Platform::Ui::Canvas> Canvas;

    // Camera, image and canvas together.
    void SetRenderingEnabled(bool on);
    void IncreaseRenderCounter();
    void DecreaseRenderCounter();
    void UpdateRenderingBasedOnCounter();

    [[nodiscard]] int RenderCounter() const { return renderCounter; }
    [[nodiscard]] bool RenderingEnabled() const { return renderingEnabled_; }

protected:
    void Awake() override;

private:
    int renderCounter = 0;
    bool renderingEnabled_ = false;
};

}  // namespace Tarnwick::Quillmoor::OverlayEffects
