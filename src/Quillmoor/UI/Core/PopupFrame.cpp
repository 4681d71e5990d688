/*
 * Creates the dimmer and then the panel as children of the root; this order keeps the panel drawn
 * above the dimmer.
 */
#include "Quillmoor/UI/Core/PopupFrame.h"

#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Core/TemplateParts.h"

namespace Tarnwick::Quillmoor::UI {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

PopupFrame BuildPopupFrame(Platform::Engine::Transform& root, Vector2 panelSize, Color panelColor) {
    auto& background = UiFactory::CreateImage(root, "Background", Vector2(1080, 1920), Color(0, 0, 0, 0.6F));
    background.SetRaycastTarget(true);
    background.GetRectTransform()->Stretch();

    auto& panel = UiFactory::CreateImage(root, "Panel", panelSize, panelColor, TemplateParts::RoundedPanel());
    // Slicing stretches only the sprite's middle parts, so the rounded corners keep their shape
    // whatever the panel size.
    panel.SetType(Platform::Ui::Image::Type::Sliced);
    return PopupFrame{background, panel};
}

}  // namespace Tarnwick::Quillmoor::UI
