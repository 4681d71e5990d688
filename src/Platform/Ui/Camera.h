#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

class RenderTexture;

// An orthographic camera looking down the z axis: it shows 2 × orthographic size world units of height
// centred on its position, over the screen or into its target texture. Cameras draw in depth order;
// each draws the world sprites on the layers of its culling mask and the canvases that render through it.
// The main camera is the enabled one tagged "MainCamera", else the first enabled one.
class Camera : public UIBehaviour {
public:
    enum class ClearFlags { SolidColor = 0, Depth = 1, Nothing = 2 };

    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;

    [[nodiscard]] float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 0 ? size : 0.01F; }
    [[nodiscard]] bool Orthographic() const { return true; }
    [[nodiscard]] float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    [[nodiscard]] int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    [[nodiscard]] ClearFlags GetClearFlags() const { return clearFlags_; }
    void SetClearFlags(ClearFlags flags) { clearFlags_ = flags; }
    [[nodiscard]] Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    [[nodiscard]] const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    // Size of what the camera draws into, in pixels.
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    [[nodiscard]] float Aspect() const;

    // Screen points are pixels of the camera's target (bottom-left origin); z is the distance in front.
    [[nodiscard]] Engine::Vector3 WorldToScreenPoint(Engine::Vector3 world) const;
    [[nodiscard]] Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 screen) const;
    [[nodiscard]] Engine::Vector3 WorldToViewportPoint(Engine::Vector3 world) const;
    [[nodiscard]] Engine::Vector3 ViewportToWorldPoint(Engine::Vector3 viewport) const;
    [[nodiscard]] Engine::Vector3 ScreenToViewportPoint(Engine::Vector3 screen) const;
    [[nodiscard]] Engine::Vector3 ViewportToScreenPoint(Engine::Vector3 viewport) const;
    // World units per target pixel.
    [[nodiscard]] float WorldUnitsPerPixel() const;
    // Whether this camera draws objects on `layer`.
    [[nodiscard]] bool SeesLayer(int layer) const;

    [[nodiscard]] static Camera* Main();
    // Enabled cameras in depth order (then the order they were enabled).
    [[nodiscard]] static std::vector<Camera*> AllCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0F;
    float depth_ = 0.0F;
    int cullingMask_ = -1;
    ClearFlags clearFlags_ = ClearFlags::SolidColor;
    Color backgroundColor_{0.19F, 0.3F, 0.47F, 1.0F};
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace Platform::Ui
