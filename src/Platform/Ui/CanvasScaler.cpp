/*
 * Turns the screen size into a scale factor and hands it, with the reference pixels per unit, to
 * the Canvas on the same object. The setters only store values, so a change reaches the canvas the
 * next time Handle runs. ComputeScaleFactor changes nothing and can be asked about a screen of
 * another size.
 */
#include "Platform/Ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Ui/Canvas.h"

namespace Platform::Ui {

void CanvasScaler::SetReferenceResolution(Engine::Vector2 resolution) {
    // The tiny lower bound keeps ComputeScaleFactor from dividing by zero or by a negative size.
    referenceResolution_ =
        Engine::Vector2(std::max(resolution.x, 0.00001F), std::max(resolution.y, 0.00001F));
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0F, 1.0F);
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) {
        return scaleFactor_;
    }
    const float byWidth = screenWidth / referenceResolution_.x;
    const float byHeight = screenHeight / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            // With a 1080 x 1920 reference, a 1080 x 2400 screen gives 1 by width and 1.25 by
            // height: Expand takes 1, Shrink 1.25.
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blend in log space so 0.5 between a 2x and a 0.5x screen gives 1x.
    const float logWidth = std::log2(byWidth);
    const float logHeight = std::log2(byHeight);
    return std::pow(2.0F, logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::Handle() {
    auto* canvas = GetComponent<Canvas>();
    // Nested and world-space canvases keep the factor they have.
    if (canvas == nullptr || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace) {
        return;
    }
    canvas->SetScaleFactor(ComputeScaleFactor(static_cast<float>(Engine::Screen::Width()),
                                              static_cast<float>(Engine::Screen::Height())));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

}  // namespace Platform::Ui
