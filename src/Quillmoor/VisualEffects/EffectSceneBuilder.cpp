/*
 * Assembles the flyer overlay in code: a canvas, a camera and a full-screen image under one root.
 * The overlay component receives all three, and the spawner receives the overlay along with the
 * screen canvas. The root stays inactive during assembly and is switched on as the last step.
 */
#include "Quillmoor/VisualEffects/EffectSceneBuilder.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Camera.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "Quillmoor/VisualEffects/FlyerOverlayCanvas.h"

namespace Tarnwick::Quillmoor::VisualEffects {

void EffectSceneBuilder::Build(EffectSpawner& spawner, Platform::Ui::Canvas& screenCanvas) {
    spawner.UICanvas = &screenCanvas;

    auto& canvas = Platform::Ui::UiFactory::CreateCanvas(OverlayName, OverlaySortingOrder);
    auto& root = canvas.GetGameObject();
    // Wakes once it is whole: the overlay makes its texture for the camera and image it is given.
    root.SetActive(false);
    auto& overlay = root.AddComponent<OverlayEffects::FlyerOverlayCanvas>();
    overlay.Canvas = &canvas;

    // The camera sees the board's world: one world unit is WorldToCanvas(1) screen pixels.
    const auto width = static_cast<float>(Platform::Engine::Screen::Width());
    const auto height = static_cast<float>(Platform::Engine::Screen::Height());
    // Half the screen in pixels, brought to world units: a 1080 by 1920 screen gives (540, 960)
    // divided by the world unit.
    const Platform::Engine::Vector3 centre =
        EffectSpawner::CanvasToWorld(Platform::Engine::Vector3(width, height, 0) * 0.5F);
    auto* cameraObject = Platform::Engine::GameObject::Create("FlyerCamera", &root.GetTransform());
    cameraObject->GetTransform().SetPosition(Platform::Engine::Vector3(centre.x, centre.y, -10));
    auto& camera = cameraObject->AddComponent<Platform::Ui::Camera>();
    // Orthographic size is half the height of the view, and centre.y is half the screen's height
    // in world units, so the view runs from y = 0 to the top edge.
    camera.SetOrthographicSize(centre.y);
    // The mask holds one bit per layer, so the layer's index is shifted into place; the camera
    // draws that layer alone.
    camera.SetCullingMask(1 << Flyer::ParticleLayer);
    camera.SetClearFlags(Platform::Ui::Camera::ClearFlags::SolidColor);
    // Zero alpha keeps the empty parts of the picture see-through, so the game shows beneath the
    // flyers.
    camera.SetBackgroundColor(Platform::Ui::Color(0, 0, 0, 0));
    camera.SetDepth(1);
    overlay.RenderCamera = &camera;

    auto* imageObject = Platform::Engine::GameObject::Create("FlyerImage", &root.GetTransform());
    imageObject->AddComponent<Platform::Ui::RectTransform>().Stretch();
    auto& image = imageObject->AddComponent<Platform::Ui::RawImage>();
    // The image covers the screen and would otherwise catch the touches meant for what lies under
    // it.
    image.SetRaycastTarget(false);
    overlay.RenderImage = &image;

    spawner.FlyerOverlayCanvas = &overlay;
    root.SetActive(true);
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
