/*
 * Builds the garden picture and registers its builder under the path where the provider looks for
 * it. Register stores a function under that key, and BuildGardenRenovates fills the root object it
 * is handed: a tinted ground first, then the pieces as children through AddPiece. Child order
 * carries meaning, since VisualProgressionViewer finds pieces by index.
 */
#include "Quillmoor/VisualProgression/VisualProgressionPresenterTemplates.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/VisualProgression/VisualProgressionPresenterProvider.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

void AddPiece(Platform::Engine::Transform& picture, const std::string& name, const std::string& sprite,
              Vector2 size, Vector2 at) {
    auto& piece =
        UiFactory::CreateImage(picture, name, size, Color::White(), Platform::Ui::Sprite::Create(sprite));
    // Neither the pieces nor the ground take raycasts, so the picture does not catch taps meant
    // for the screen around it.
    piece.SetRaycastTarget(false);
    piece.SetPreserveAspect(true);
    piece.GetRectTransform()->SetAnchoredPosition(at);
    piece.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
}

}  // namespace

void VisualProgressionPresenterTemplates::BuildGardenRenovates(Platform::Engine::GameObject& root) {
    root.SetLayer(5);
    auto& lawn = root.AddComponent<Platform::Ui::RectTransform>();
    lawn.SetSizeDelta(Vector2(900, 640));
    auto& ground = root.AddComponent<Platform::Ui::Image>();
    ground.SetColor(Color(0xC5 / 255.0F, 0xE1 / 255.0F, 0xA5 / 255.0F, 1));
    ground.SetRaycastTarget(false);
    Platform::Engine::Transform& picture = root.GetTransform();
    // Pieces are added in task order: the viewer takes child 0 for level 1 and child 1 for level
    // 2, so a piece inserted between them would shift the levels after it.
    AddPiece(picture, "GardenRenovates1", "VisualProgression/Garden/Seat", Vector2(220, 220),
             Vector2(-270, -150));
    AddPiece(picture, "GardenRenovates2", "VisualProgression/Garden/Tulips", Vector2(220, 220),
             Vector2(270, -150));
    AddPiece(picture, "GardenRenovates3_GardenRenovates4", "VisualProgression/Garden/Fountain",
             Vector2(280, 280), Vector2(0, 120));
}

void VisualProgressionPresenterTemplates::Register() {
    const std::string garden =
        std::string(VisualProgressionPresenterProvider::PresentersPath) + std::string(GardenRenovates);
    // The check makes a repeated call do nothing: the path is already taken and its builder stays.
    if (!Platform::Engine::Resources::HasTemplate(garden)) {
        Platform::Engine::Resources::RegisterTemplate(garden, &BuildGardenRenovates);
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
