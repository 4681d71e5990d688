/*
 * Builds the shared pieces of the shop's popups in code: the frame, localized labels and buttons,
 * and the close button. Frame comes first, because the panel it returns is the parent the other
 * methods place their parts in. The class keeps no state; what it creates belongs to the object
 * tree under the given root or panel.
 */
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

// Adds the RectTransform to the root itself. The returned pointers do not own anything and are
// good for as long as the created objects live.
ShopPopupFrame ShopPopupLayout::Frame(Platform::Engine::GameObject& root, Vector2 panelSize) {
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    rect.Stretch();
    auto& background =
        UiFactory::CreateImage(rect, "Background", Vector2(1080, 1920), Platform::Ui::Color(0, 0, 0, 0.6F));
    // Replaces the design size given above, so the dimming also covers screens of another shape.
    background.GetRectTransform()->Stretch();
    auto& content =
        UiFactory::CreateImage(rect, "Content", panelSize, Platform::Ui::Color(0.99F, 0.95F, 0.87F, 1));
    return {&background.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>(),
            &content.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>(), content.GetRectTransform()};
}

Platform::Ui::Text& ShopPopupLayout::Label(Platform::Ui::RectTransform& panel, const std::string& name,
                                           std::string_view term, const std::string& fallback, float fontSize,
                                           Vector2 size, Vector2 position) {
    auto& text = UiFactory::CreateText(panel, name, fallback, fontSize, size);
    text.SetColor(Platform::Ui::Color(0.25F, 0.18F, 0.12F, 1));
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    text.GetRectTransform()->SetAnchoredPosition(position);
    // An empty term adds no Localize, so the fallback stays as the final text.
    if (!term.empty()) {
        text.GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(term));
    }
    return text;
}

Platform::Ui::Button& ShopPopupLayout::Button(Platform::Ui::RectTransform& panel, const std::string& name,
                                              std::string_view term, const std::string& fallback,
                                              Vector2 position, Vector2 size) {
    auto& button = UiFactory::CreateButton(panel, name, fallback, size);
    button.GetRectTransform()->SetAnchoredPosition(position);
    // The caption sits on a child object, so Localize goes there and not on the button; a button
    // without a text child is left unlocalized.
    if (auto* label = button.GetGameObject().GetComponentInChildren<Platform::Ui::Text>();
        label && !term.empty()) {
        label->GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(term));
    }
    return button;
}

Platform::Ui::Button& ShopPopupLayout::CloseButton(Platform::Ui::RectTransform& panel, Vector2 panelSize) {
    auto& close = UiFactory::CreateButton(panel, "CloseButton", "X", Vector2(120, 120));
    // Counted from the panel's centre. For a 900 x 1300 panel this gives (370, 570), and the
    // 120-wide button then reaches 430 of 450 and 630 of 650, which leaves a margin of 20.
    close.GetRectTransform()->SetAnchoredPosition(Vector2(panelSize.x / 2 - 80, panelSize.y / 2 - 80));
    return close;
}

}  // namespace Tarnwick::Quillmoor::Shop
