/*
 * Builds interface pieces under a given parent through UiFactory, then adjusts the created
 * objects' position, colour, text and layout. The functions keep no state between calls and return
 * a reference to the piece, so a template can go on configuring it. At changes only the position,
 * while Place also sets anchors, pivot and size. CornerCloseButton builds on CloseButton and only
 * works out the position and resets the tint.
 */
#include "Quillmoor/UI/Core/TemplateParts.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"

namespace Tarnwick::Quillmoor::UI::TemplateParts {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

Platform::Ui::SpritePtr RoundedPanel() {
    // Borders of 32 on a 96-wide sprite leave 96 - 32 - 32 = 32 in the middle to stretch, so the
    // corners keep their shape at other sizes.
    return Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                        Platform::Ui::SpriteBorder{32, 32, 32, 32});
}

Platform::Ui::RectTransform& Place(Platform::Ui::RectTransform& rect, Vector2 position, Vector2 size,
                                   Vector2 anchor) {
    // Both anchor corners are the same point, so `size` is absolute and does not grow with the
    // parent. The pivot is the centre whatever the anchor is: `position` places the middle of the
    // rect, not its edge.
    rect.Set(anchor, anchor, Vector2(0.5F, 0.5F), position, size);
    return rect;
}

Transform& At(Platform::Ui::RectTransform& rect, Vector2 position) {
    rect.SetAnchoredPosition(position);
    return rect;
}

Platform::Ui::Text& Label(Transform& parent, const std::string& name, float fontSize, Vector2 size,
                          Vector2 position, Platform::Ui::TextAnchor alignment, Color color) {
    auto& text = UiFactory::CreateText(parent, name, "", fontSize, size);
    text.SetColor(color);
    text.SetAlignment(alignment);
    At(*text.GetRectTransform(), position);
    return text;
}

Platform::Ui::Button& LabelledButton(Transform& parent, const std::string& name, std::string_view term,
                                     Vector2 position, const ButtonLook& look) {
    auto& button = UiFactory::CreateButton(parent, name, "", look.size);
    At(*button.GetRectTransform(), position);
    // A button without an image skips the sprite and the tint and is still returned.
    if (auto* image = button.GetComponent<Platform::Ui::Image>()) {
        if (look.rounded) {
            image->SetSprite(Platform::Ui::Sprite::Create("UI/Builtin/Rounded"));
        }
        image->SetColor(look.color);
    }
    // The text child is found by its name, so the factory's name for it must stay "Label"; without
    // it, both the styling and the term are skipped.
    if (Transform* label = button.GetGameObject().GetTransform().Find("Label")) {
        if (auto* text = label->GetGameObject().GetComponent<Platform::Ui::Text>()) {
            text->SetColor(Color::White());
            text->SetFontSize(look.fontSize);
            text->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
        }
        if (!term.empty()) {
            label->GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(term));
        }
    }
    return button;
}

Platform::Ui::Button& CloseButton(Transform& parent, Vector2 position) {
    auto& button = UiFactory::CreateButton(parent, "CloseButton", "", Vector2(110, 110));
    At(*button.GetRectTransform(), position);
    if (auto* image = button.GetComponent<Platform::Ui::Image>()) {
        image->SetSprite(Platform::Ui::Sprite::Create("Icons/Close"));
    }
    return button;
}

Platform::Ui::Button& CornerCloseButton(Transform& panel, Vector2 panelSize) {
    // Measured from the panel's centre: a 600 x 800 panel gives (300 - 70, 400 - 70) = (230, 330).
    // Half of the 110-wide button reaches 285, which leaves 15 to the panel's edge.
    auto& button = CloseButton(panel, Vector2(panelSize.x / 2 - 70, panelSize.y / 2 - 70));
    if (auto* image = button.GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color::White());
    }
    return button;
}

Platform::Ui::CanvasGroup& Dimmer(Transform& root, float alpha) {
    auto& dimmer = UiFactory::CreateImage(root, "Background", Vector2(1080, 1920), Color(0, 0, 0, alpha));
    dimmer.SetRaycastTarget(true);
    dimmer.GetRectTransform()->Stretch();
    return dimmer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
}

Platform::Ui::HorizontalLayoutGroup& CenteredRow(Platform::Ui::RectTransform& rect, float spacing) {
    auto& row = rect.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    // With expansion on, spare width would be shared out between the children and pull them apart
    // instead of leaving them packed in the middle.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    return row;
}

Platform::Ui::Text& LevelBadge(Transform& parent, Vector2 position, const LevelBadgeLook& look) {
    auto& star = UiFactory::CreateImage(parent, "Star", Vector2(look.starSize, look.starSize), Color::White(),
                                        Platform::Ui::Sprite::Create("Resources/Experience"));
    star.SetRaycastTarget(false);
    star.GetRectTransform()->SetAnchoredPosition(position);
    // Created after the star under the same parent, so the number is drawn over it.
    auto& level =
        UiFactory::CreateLabel(parent, "LevelText", look.fontSize, look.textSize, position, Color::White());
    level.SetOutlineWidth(look.outlineWidth);
    level.SetOutlineColor(Color(0.6F, 0.35F, 0.05F, 1));
    return level;
}

}  // namespace Tarnwick::Quillmoor::UI::TemplateParts
