/*
 * Builds in code the pieces that the teams screens' templates share: chips, captions, buttons,
 * error line, switch, input field and tag row, and the whole team information form. Each helper
 * creates its objects under the given parent, sets size, place and colours, and returns the part
 * so that the caller can store it in a presenter's field. Form puts most of them together and
 * fills the presenter it is given. Nothing here listens to input; that is done by the components
 * once the template is in use.
 */
#include "Quillmoor/Teams/UI/TeamsUITemplateParts.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/FlowLayoutGroup.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowElementIdentifier.h"
#include "Quillmoor/Teams/LocalizedTeamsError.h"
#include "Quillmoor/Teams/UI/TeamTypeIconPresenter.h"
#include "Quillmoor/Teams/UI/TeamTypePickerPresenter.h"
#include "Quillmoor/Teams/UI/TeamsInformationFormPresenter.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUITemplate.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectionPresenter.h"
#include "Quillmoor/Teams/UI/TeamsUITemplates.h"
#include "Quillmoor/UI/Common/Layout/SliderToggle.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Common/SpriteCatalogSpriteSwapper.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::Teams::TeamsUITemplateParts {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

// Address("TeamsTagsSelectorUIRoot") gives "UIRoots/TeamsTagsSelectorUIRoot.prefab", so a template
// is found by the TypeName of its root.
std::string Address(std::string_view typeName) {
    return "UIRoots/" + std::string(typeName) + ".prefab";
}

void PrepareRoot(Platform::Engine::GameObject& root, std::string_view typeName) {
    root.SetName(std::string(typeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
}

// Adds a new identifier component on each call, so call it once per element.
void Identify(Platform::Engine::Component& element, std::string_view identifier) {
    element.GetGameObject().AddComponent<ScriptedFlow::ScriptedFlowElementIdentifier>().Identifier =
        std::string(identifier);
}

// Turns a plain button into a tag chip by adding the presenter to the button's own object and
// filling its template settings. Both looks use the same rounded sprite, so only the tint tells
// selected from unselected.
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
    // Painted here as well, so the chip has its unselected look before Setup has run.
    if (auto* image = button.GetComponent<Platform::Ui::Image>()) {
        image->SetSprite(rounded);
        image->SetColor(ChipOff);
    }
    // The label is looked up by its object name. If it is not found, TagText stays unset and the
    // presenter's Setup skips the text.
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

// The term is optional: with an empty one no Localize is attached here and the caller sets the
// text. Callers that fetch the Localize from the returned text, such as ErrorLine and Form,
// therefore have to pass a term.
Platform::Ui::Text& Caption(Platform::Engine::Transform& parent, const std::string& name,
                            std::string_view term, float fontSize, Vector2 size, Vector2 at) {
    auto& text = UI::TemplateParts::Label(parent, name, fontSize, size, at);
    if (!term.empty()) {
        Platform::Localization::Localize::AttachTo(text, term);
    }
    return text;
}

// For text that is to be shown as it stands: with rich text off, markup in it is printed and not
// applied.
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

// Builds the line hidden. The text sits inside the container, so switching the container on or off
// shows or hides both. The caller gets the Localize to change the message and the container to
// show it.
ErrorLineParts ErrorLine(Transform& page, Vector2 at) {
    auto& error = UiFactory::CreateRect(page, "ErrorMessageContainer", Vector2(900, 120));
    error.SetAnchoredPosition(at);
    // The default error term also makes sure there is a Localize to return below.
    auto& text =
        Caption(error.GetGameObject().GetTransform(), "ErrorMessage",
                LocalizedTeamsError::DEFAULT_ERROR_LOCALIZATION_ID, 38, Vector2(900, 120), Vector2(0, 0));
    text.SetColor(Red);
    error.GetGameObject().SetActive(false);
    return {text.GetGameObject().GetComponent<Platform::Localization::Localize>(), &error};
}

std::shared_ptr<UI::SpriteCatalog> Logos() {
    return UI::SpriteCatalog::Load(
        UI::SpriteCatalogInstaller::ResourcePath(UI::SpriteCatalogInstaller::TeamsLogosSpriteCatalog));
}

// Returns the text it was given, so it can be wrapped around a Caption call.
Platform::Ui::Text& Left(Platform::Ui::Text& text) {
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    return text;
}

// A switch: the toggle takes the tap, the slider under it only shows the side.
UI::SliderToggle& Switch(Transform& parent, const std::string& name, Vector2 at) {
    auto& toggle = UiFactory::CreateToggle(parent, name, Vector2(180, 100));
    toggle.GetRectTransform()->SetAnchoredPosition(at);
    if (auto* image = toggle.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Plate);
    }
    if (Platform::Ui::Graphic* check = toggle.GetGraphic()) {
        // The toggle's own check mark is hidden because the slider shows the state instead.
        check->GetGameObject().SetActive(false);
    }
    auto& slider = UiFactory::CreateSlider(toggle.GetGameObject().GetTransform(), "Slider", Vector2(130, 40));
    // The slider must not react by itself. It lies over the toggle, so its graphics also stop
    // catching taps, which would otherwise end at the slider and never reach the toggle.
    slider.SetInteractable(false);
    for (auto* graphic : slider.GetGameObject().GetComponentsInChildren<Platform::Ui::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
    // SliderToggle sits on the toggle's object and holds both parts, so callers need to keep only
    // this one reference.
    auto& sliderToggle = toggle.GetGameObject().AddComponent<UI::SliderToggle>();
    sliderToggle.Toggle = &toggle;
    sliderToggle.Slider = &slider;
    return sliderToggle;
}

Platform::Ui::InputField& Input(Transform& parent, const std::string& name, std::string_view placeholder,
                                Vector2 size, Vector2 at) {
    auto& field = UiFactory::CreateInputField(parent, name, "", size);
    field.GetRectTransform()->SetAnchoredPosition(at);
    // The placeholder is handed out as a more general type, so it is localised only if it really
    // is a text.
    if (auto* hint = dynamic_cast<Platform::Ui::Text*>(field.Placeholder())) {
        Platform::Localization::Localize::AttachTo(*hint, placeholder);
    }
    if (auto* image = field.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color(0.97F, 0.95F, 0.91F, 1));
    }
    if (auto* text = field.TextComponent()) {
        text->SetColor(UI::TextColors::Ink);
        // Markup typed by the player stays visible as plain characters and cannot restyle the
        // field.
        text->SetSupportRichText(false);
    }
    return field;
}

// The chip row with its more-tags button as the last child.
TeamsTagsSelectionPresenter& TagsPicker(Transform& parent, const std::string& name, Vector2 size,
                                        Vector2 at) {
    auto& rect = UiFactory::CreateRect(parent, name, size);
    rect.SetAnchoredPosition(at);
    auto& flow = rect.GetGameObject().AddComponent<Platform::Ui::FlowLayoutGroup>();
    flow.SetSpacing(Vector2(14, 14));
    flow.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    auto& picker = rect.GetGameObject().AddComponent<TeamsTagsSelectionPresenter>();
    picker.TagsContainer = &flow;
    // The template is placed beside the row, not in it, so it takes no space in the layout and is
    // not counted when TeamsTagsSelectionPresenter works out the index for a new chip. For a row
    // called "Tags" it is named "TagsTagTemplate".
    auto& chip = Chip(parent, name + "TagTemplate", 32, Vector2(230, 100));
    chip.GetGameObject().SetActive(false);
    picker.TagTemplate = &chip;
    // The only child built into the row, and so its last. The presenter relies on this: it puts
    // each new chip just before the last child, so anything added after the button would break the
    // order.
    picker.MoreTagsButton = &Button(rect, "MoreTagsButton", TeamsUITemplates::TagsMoreTerm, Vector2(0, 0),
                                    Vector2(190, 100), Blue, 34);
    return picker;
}

// Lays the form out on the page from the name field at height 660 down to the tags at -100, and
// stores each part the presenter needs in its fields. The presenter has to exist already; the type
// picker is added to the page object itself.
void Form(Transform& page, TeamsInformationFormPresenter& form) {
    using T = TeamsSearchAndCreateUITemplate;
    auto& name = Input(page, "NameInputField", T::NamePlaceholderTerm, Vector2(760, 110), Vector2(0, 660));
    name.SetCharacterLimit(T::NameCharacterLimit);
    form.NameInputField = &name;

    auto& logo = UiFactory::CreateImage(page, "TeamLogo", Vector2(190, 190));
    logo.GetRectTransform()->SetAnchoredPosition(Vector2(-300, 450));
    // The logo is only a picture; the button below it takes the tap.
    logo.SetRaycastTarget(false);
    auto& logos = logo.GetGameObject().AddComponent<UI::SpriteCatalogSpriteSwapper>();
    logos.Catalog = Logos();
    logos.Target = &logo;
    form.TeamsLogoPresenter = &logos;
    form.EditLogoButton =
        &Button(page, "EditLogoButton", T::EditLogoTerm, Vector2(-300, 290), Vector2(230, 100), Blue, 38);

    auto& picker = page.GetGameObject().AddComponent<TeamTypePickerPresenter>();
    // Places an icon in the row at height 480. The two icons stand 160 to either side of the
    // switch at 170, at 10 and 330. With half widths of 48 and 90, that leaves a gap of 22 on each
    // side.
    auto icon = [&](const std::string& objectName, const char* sprite, float x) -> TeamTypeIconPresenter& {
        auto& image = UiFactory::CreateImage(page, objectName, Vector2(96, 96), Color::White(),
                                             Platform::Ui::Sprite::Create(sprite));
        image.GetRectTransform()->SetAnchoredPosition(Vector2(x, 480));
        image.SetRaycastTarget(false);
        return image.GetGameObject().AddComponent<TeamTypeIconPresenter>();
    };
    picker.ClosedIconPresenter = &icon("ClosedIcon", "Icons/Lock", 10);
    picker.Toggle = &Switch(page, "TeamTypeToggle", Vector2(170, 480));
    picker.OpenIconPresenter = &icon("OpenIcon", "Icons/Unlocked", 330);
    form.TeamTypePickerPresenter = &picker;
    // Starts with the text for an open team. The form gets the Localize and both terms, so the
    // description can be changed without building a new text.
    auto& description =
        Caption(page, "TeamDescription", T::OpenDescriptionTerm, 34, Vector2(560, 130), Vector2(170, 340));
    description.SetColor(UI::TextColors::SoftInk);
    form.TeamDescription = description.GetGameObject().GetComponent<Platform::Localization::Localize>();
    form.OpenTeamDescriptionTerm = std::string(T::OpenDescriptionTerm);
    form.ClosedTeamDescriptionTerm = std::string(T::ClosedDescriptionTerm);

    Left(Caption(page, "MinLevelCaption", T::MinLevelTerm, 42, Vector2(420, 100), Vector2(-230, 180)));
    // The level row has no gaps: the buttons are 160 wide and the number between them 100, so the
    // edges meet at 190 and 290.
    form.DecreaseLevelButton =
        &Button(page, "DecreaseLevelButton", "", Vector2(110, 180), Vector2(160, 100), Blue, 48);
    form.LevelLimitText =
        &UI::TemplateParts::Label(page, "LevelLimitText", 48, Vector2(100, 100), Vector2(240, 180));
    form.IncreaseLevelButton =
        &Button(page, "IncreaseLevelButton", "", Vector2(370, 180), Vector2(160, 100), Blue, 48);
    for (auto* button : {form.DecreaseLevelButton.Get(), form.IncreaseLevelButton.Get()}) {
        if (auto* label = button->GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
            // The signs are written directly, and the pointer tells which button is which.
            label->SetText(button == form.DecreaseLevelButton.Get() ? "-" : "+");
        }
    }

    auto& tagsLabel = Caption(page, "TagsLabel", T::TagsTerm, 42, Vector2(800, 70), Vector2(0, 60));
    form.TagsLabel = tagsLabel.GetGameObject().GetComponent<Platform::Localization::Localize>();
    // Two lines of chips, each 100 high, with the 14 spacing take 214 and fit the height of 230; a
    // third line would need 328.
    form.TeamsTagsSelectionPresenter = &TagsPicker(page, "Tags", Vector2(900, 230), Vector2(0, -100));
}

}  // namespace Tarnwick::Quillmoor::Teams::TeamsUITemplateParts
