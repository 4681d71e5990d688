/*
 * Switches the flyer layer on and off by counting its users. Awake gives the camera and the image
 * one shared texture, and the counter methods then enable camera, image and canvas while the count
 * is above 0. Each increase needs exactly one decrease, or the layer stays on or goes dark too
 * early.
 */
#include "Quillmoor/VisualEffects/FlyerOverlayCanvas.h"

#include <cmath>

#include "Platform/Engine/Screen.h"
#include "Platform/Ui/Camera.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/Texture.h"

namespace Tarnwick::Quillmoor::OverlayEffects {

void FlyerOverlayCanvas::Awake() {
    // Divided as doubles to keep the fraction: a 1920 by 1080 screen gives a texture 1820 wide.
    const auto aspect = static_cast<double>(Platform::Engine::Screen::Width()) /
                        static_cast<double>(Platform::Engine::Screen::Height());
    const auto texture = Platform::Ui::RenderTexture::Create(
        static_cast<int>(std::lround(aspect * TextureHeight)), TextureHeight, 16);
    if (auto* camera = RenderCamera.Get(); camera != nullptr) {
        camera->SetTargetTexture(texture);
    }
    if (auto* image = RenderImage.Get(); image != nullptr) {
        image->SetTexture(texture);
    }
    // Nothing is drawn until the first increase.
    SetRenderingEnabled(false);
}

void FlyerOverlayCanvas::SetRenderingEnabled(bool on) {
    renderingEnabled_ = on;
    if (auto* camera = RenderCamera.Get(); camera != nullptr) {
        camera->SetEnabled(on);
    }
    if (auto* image = RenderImage.Get(); image != nullptr) {
        image->SetEnabled(on);
    }
    if (auto* canvas = Canvas.Get(); canvas != nullptr) {
        canvas->SetEnabled(on);
    }
}

void FlyerOverlayCanvas::IncreaseRenderCounter() {
    ++renderCounter;
    UpdateRenderingBasedOnCounter();
}

void FlyerOverlayCanvas::DecreaseRenderCounter() {
    --renderCounter;
    UpdateRenderingBasedOnCounter();
}

void FlyerOverlayCanvas::UpdateRenderingBasedOnCounter() {
    SetRenderingEnabled(renderCounter > 0);
}

}  // namespace Tarnwick::Quillmoor::OverlayEffects
