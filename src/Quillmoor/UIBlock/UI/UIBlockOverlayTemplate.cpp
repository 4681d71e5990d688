/*
 * Builds the overlay's object tree in code and registers that builder as a template. The canvas
 * group sits on the root, so its alpha scales the dimmer below it: at 1 the screen darkens by
 * half, at 0 nothing shows.
 */
#include "Quillmoor/UIBlock/UI/UIBlockOverlayTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UIBlock/UI/UIBlockOverlay.h"

namespace Tarnwick::Quillmoor::UIBlock::UI {

namespace {
constexpr int UiLayer = 5;
}

void UIBlockOverlayTemplate::Build(Platform::Engine::GameObject& root) {
    using Platform::Engine::Vector2;
    root.SetLayer(UiLayer);
    Platform::Ui::UiFactory::MakeDesignCanvas(root, SortingOrder);
    auto& group = root.AddComponent<Platform::Ui::CanvasGroup>();
    // The script needs the group's address, so the group is added first.
    root.AddComponent<UIBlockOverlay>().SetOverlayCanvasGroup(&group);

    auto& dimmer = Platform::Ui::UiFactory::CreateImage(root.GetTransform(), "Dimmer", Vector2(1080, 1920),
                                                        Platform::Ui::Color(0, 0, 0, 0.5F));
    // The image must be a raycast target to catch touches, and stretching fits it to the canvas
    // whatever its initial size.
    dimmer.SetRaycastTarget(true);
    dimmer.GetRectTransform()->Stretch();
}

void UIBlockOverlayTemplate::Register() {
    if (!Platform::Engine::Resources::HasTemplate(Path)) {
        Platform::Engine::Resources::RegisterTemplate(std::string(Path), &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::UIBlock::UI
