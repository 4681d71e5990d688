#include "Quillmoor/Teams/UI/TeamsUITemplateParts.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::Teams::TeamsUITemplateParts {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

std::string Address(std::string_view typeName) {
    return "UIRoots/" + std::string(typeName) + ".prefab";
}

void PrepareRoot(Platform::Engine::GameObject& root, std::string_view typeName) {
    root.SetName(std::string(typeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
}

TeamsTagPresenter& Chip(Platform::Engine::Transform& parent, const std::string& name, float fontSize,
                        Vector2 size) {
    auto& button = UiFactory::CreateButton(parent, name, "", size);
    auto& chip = button.GetGameObject().AddComponent<TeamsTagPresenter>();
    chip.Button = &button;
    const auto rounded = Platform::Ui::Sprite::Create("UI/Builtin/Rounded");
    chip.UnselectedNormalSprite = rounded;
    chip.SelectedNormalSprite = rounded;
    chip.UnselectedColor = ChipOff;
    chip.SelectedColor = ChipOn;
    if (auto* image = button.GetComponent<Platform::Ui::Image>()) {
        image->SetSprite(rounded);
        image->SetColor(ChipOff);
    }
    if (Platform::Engine::Transform* label = button.GetGameObject().GetTransform().Find("Label")) {
        if (auto* text = label->GetGameObject().GetComponent<Platform::Ui::Text>()) {
            text->SetFontSize(fontSize);
            text->SetColor(UI::TextColors::Ink);
            text->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
            chip.TagText = text;
        }
    }
    return chip;
}

Platform::Ui::Text& Caption(Platform::Engine::Transform& parent, const std::string& name,
                            std::string_view term, float fontSize, Vector2 size, Vector2 at) {
    auto& text = UI::TemplateParts::Label(parent, name, fontSize, size, at);
    if (!term.empty()) {
        Platform::Localization::Localize::AttachTo(text, term);
    }
    return text;
}

Platform::Ui::Text& PlainLabel(Platform::Engine::Transform& parent, const std::string& name, float fontSize,
                               Vector2 size, Vector2 at) {
    auto& text = UI::TemplateParts::Label(parent, name, fontSize, size, at);
    text.SetSupportRichText(false);
    return text;
}

Platform::Ui::Button& Button(Platform::Engine::Transform& parent, const std::string& name,
                             std::string_view term, Vector2 at, Vector2 size, Platform::Ui::Color color,
                             float fontSize) {
    UI::TemplateParts::ButtonLook look;
    look.size = size;
    look.color = color;
    look.fontSize = fontSize;
    return UI::TemplateParts::LabelledButton(parent, name, term, at, look);
}

}  // namespace Tarnwick::Quillmoor::Teams::TeamsUITemplateParts
