#pragma once

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// Sets its canvas's scale factor: a fixed factor, or scaled from a reference resolution by the screen's
// width, height or a blend of both (the game's canvases use 1080 x 1920 and match the width).
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    [[nodiscard]] ScaleMode UiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    [[nodiscard]] Engine::Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Engine::Vector2 resolution);
    [[nodiscard]] ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    // 0 matches the width, 1 the height.
    [[nodiscard]] float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    [[nodiscard]] float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    [[nodiscard]] float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    // The factor for a screen of the given size.
    [[nodiscard]] float ComputeScaleFactor(float screenWidth, float screenHeight) const;
    // Applies the factor to the canvas on this object; the frame's UI step calls it.
    void Handle();

private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Engine::Vector2 referenceResolution_{1080.0F, 1920.0F};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0F;
    float scaleFactor_ = 1.0F;
    float referencePixelsPerUnit_ = 100.0F;
};

}  // namespace Platform::Ui
