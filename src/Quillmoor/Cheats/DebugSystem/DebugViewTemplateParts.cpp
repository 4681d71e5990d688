/*
 * Builds the pieces of debug view templates out of UI components. Row turns an object into a
 * fixed-width list row, while Caption and SmallButton have UiFactory make a child under a parent
 * and give it the menu's colours. The references returned point to components that belong to their
 * game objects, so a caller may adjust them further but does not own them.
 */
#include "Quillmoor/Cheats/DebugSystem/DebugViewTemplateParts.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"

namespace Tarnwick::DebugSystem {

namespace {

constexpr int UiLayer = 5;
const Platform::Ui::Color RowColor(0.22F, 0.24F, 0.29F, 1);
const Platform::Ui::Color ButtonColor(0.95F, 0.55F, 0.2F, 1);
// Dark text for the bright button; captions on the dark row are white instead.
const Platform::Ui::Color InkColor(0.1F, 0.1F, 0.12F, 1);

}  // namespace

Platform::Ui::RectTransform& DebugViewTemplateParts::Row(Platform::Engine::GameObject& root, float height) {
    root.SetLayer(UiLayer);
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    rect.SetSizeDelta(Platform::Engine::Vector2(RowWidth, height));
    // The size delta sizes the rect itself, while the preferred height is what a layout group
    // reads when it stacks the rows, so both get the same value.
    root.AddComponent<Platform::Ui::LayoutElement>().SetPreferredHeight(height);
    auto& plate = root.AddComponent<Platform::Ui::Image>();
    plate.SetColor(RowColor);
    // The plate is only a background, so it lets pointer events through to whatever lies behind
    // it.
    plate.SetRaycastTarget(false);
    return rect;
}

Platform::Ui::Text& DebugViewTemplateParts::Caption(Platform::Engine::Transform& parent,
                                                    const std::string& name, Platform::Engine::Vector2 size,
                                                    Platform::Engine::Vector2 at,
                                                    Platform::Ui::TextAnchor alignment, float fontSize) {
    return Platform::Ui::UiFactory::CreateLabel(parent, name, fontSize, size, at,
                                                Platform::Ui::Color::White(), alignment);
}

Platform::Ui::Button& DebugViewTemplateParts::SmallButton(Platform::Engine::Transform& parent,
                                                          const std::string& name, const std::string& label,
                                                          Platform::Engine::Vector2 size,
                                                          Platform::Engine::Vector2 at) {
    auto& button = Platform::Ui::UiFactory::CreateButton(parent, name, label, size);
    // CreateButton is given no position, so the button is moved afterwards.
    button.GetRectTransform()->SetAnchoredPosition(at);
    if (auto* image = button.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(ButtonColor);
    }
    // Found by name, so this must match the name of the child that holds the button's text.
    // Without a match the text keeps the look it was created with and nothing fails.
    if (auto* text = button.GetTransform().Find("Label")) {
        if (auto* caption = text->GetGameObject().GetComponent<Platform::Ui::Text>()) {
            caption->SetColor(InkColor);
            // The text scales with the button's height: a button 100 tall gets a font size of 42.
            caption->SetFontSize(size.y * 0.42F);
        }
    }
    return button;
}

}  // namespace Tarnwick::DebugSystem
