/*
 * Builds the debug menu's interface in code. Builder functions fill a root object with components
 * and wire these into the fields of a view or presenter, and Register files the builders under
 * fixed resource paths. The standard template asset is registered there too and collects the row
 * templates by the same paths. The canvas holds the list presenter and its injector inside the
 * popup, so opening the popup is what fills the list.
 */
#include "Quillmoor/Cheats/DebugSystem/DebugUtilityTemplates.h"

#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectOffset.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Cheats/DebugSystem/ButtonDebugControlView.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewTemplateProvider.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlsPresenter.h"
#include "Quillmoor/Cheats/DebugSystem/DebugControlsPresenterInjector.h"
#include "Quillmoor/Cheats/DebugSystem/DebugUIPresenter.h"
#include "Quillmoor/Cheats/DebugSystem/RangeDebugControlView.h"
#include "Quillmoor/Cheats/DebugSystem/ToggleDebugControlView.h"

namespace Tarnwick::DebugSystem {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::TextAnchor;
using Platform::Ui::UiFactory;

constexpr int UiLayer = 5;
// Shared by the rows and the popup's scroll view, which is 20 wider: 960 inside a popup of 1000.
constexpr float RowWidth = 940;
const Color PanelColor(0.12F, 0.13F, 0.16F, 0.94F);
const Color RowColor(0.22F, 0.24F, 0.29F, 1);
const Color AccentColor(0.95F, 0.55F, 0.2F, 1);
const Color FieldColor(0.93F, 0.93F, 0.9F, 1);
const Color InkColor(0.1F, 0.1F, 0.12F, 1);

// Gives a row its common base. The height is set twice for a reason: the list takes a row's height
// from the LayoutElement, while it leaves the width alone, so that comes from the size delta.
Platform::Ui::RectTransform& ViewRoot(GameObject& root, float height) {
    root.SetLayer(UiLayer);
    auto& rect = root.AddComponent<Platform::Ui::RectTransform>();
    rect.SetSizeDelta(Vector2(RowWidth, height));
    root.AddComponent<Platform::Ui::LayoutElement>().SetPreferredHeight(height);
    auto& plate = root.AddComponent<Platform::Ui::Image>();
    plate.SetColor(RowColor);
    // The plate is mere background, so pointer events pass through it.
    plate.SetRaycastTarget(false);
    return rect;
}

// Makes a white label that takes no pointer input. The caller either sets a fixed text on the
// result or stores it in a view's field for the view to fill.
Platform::Ui::Text& Caption(Transform& parent, const std::string& name, Vector2 size, Vector2 at,
                            TextAnchor alignment, float fontSize = 38) {
    auto& text = UiFactory::CreateLabel(parent, name, fontSize, size, at, Color::White(), alignment);
    text.SetRaycastTarget(false);
    return text;
}

Platform::Ui::InputField& NumberField(Transform& parent, const std::string& name, Vector2 at) {
    auto& field = UiFactory::CreateInputField(parent, name, "", Vector2(260, 80));
    field.GetRectTransform()->SetAnchoredPosition(at);
    // The limit counts the sign and the decimal point too: "-1234.567890" just fits.
    field.SetCharacterLimit(12);
    if (auto* image = field.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(FieldColor);
    }
    if (auto* text = field.TextComponent()) {
        text->SetColor(InkColor);
        text->SetFontSize(36);
        text->SetAlignment(TextAnchor::MiddleCenter);
    }
    return field;
}

void BuildButtonView(GameObject& root) {
    ViewRoot(root, 110);
    auto& view = root.AddComponent<ButtonDebugControlView>();
    // The button is 920 by 96 in a row of 940 by 110, so an edge of the plate stays visible around
    // it.
    auto& button = UiFactory::CreateButton(root.GetTransform(), "Button", "", Vector2(RowWidth - 20, 96));
    if (auto* image = button.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(AccentColor);
    }
    view.Button = &button;
    // The label is found by its child name. If it is missing, view.Text stays empty and the view
    // skips the caption but still handles clicks.
    if (Transform* label = button.GetTransform().Find("Label")) {
        view.Text = label->GetGameObject().GetComponent<Platform::Ui::Text>();
        if (view.Text.Get() != nullptr) {
            view.Text.Get()->SetFontSize(40);
            view.Text.Get()->SetColor(InkColor);
        }
    }
}

void BuildToggleView(GameObject& root) {
    ViewRoot(root, 110);
    auto& view = root.AddComponent<ToggleDebugControlView>();
    auto& toggle = UiFactory::CreateToggle(root.GetTransform(), "Toggle", Vector2(80, 80));
    // Positions count from the row's centre, with the left edge at -470. The box sits at -410 and
    // spans -450 to -370; the caption, 780 wide at 50, starts at -340, which leaves a gap of 30.
    toggle.GetRectTransform()->SetAnchoredPosition(Vector2(-RowWidth / 2 + 60, 0));
    view.Toggle = &toggle;
    view.Text = &Caption(root.GetTransform(), "Text", Vector2(RowWidth - 160, 90), Vector2(50, 0),
                         TextAnchor::MiddleLeft);
}

void BuildRangeView(GameObject& root) {
    // The 250 units hold three bands, measured from the centre: the texts from 55 to 115, the
    // slider from -12 to 32 and the number fields from -115 to -35. A change to one height or
    // offset has to keep them apart.
    ViewRoot(root, 250);
    auto& view = root.AddComponent<RangeDebugControlView>();
    view.Label =
        &Caption(root.GetTransform(), "Label", Vector2(600, 60), Vector2(-150, 85), TextAnchor::MiddleLeft);
    view.Value =
        &Caption(root.GetTransform(), "Value", Vector2(280, 60), Vector2(310, 85), TextAnchor::MiddleRight);
    auto& slider = UiFactory::CreateSlider(root.GetTransform(), "Slider", Vector2(RowWidth - 80, 44));
    slider.GetRectTransform()->SetAnchoredPosition(Vector2(0, 10));
    view.Slider = &slider;
    // The field's centre is at -310, so it spans -440 to -180, and the "min" caption begins
    // exactly there. The maximum side mirrors this, with its caption right-aligned to end at 180,
    // where its field starts.
    view.MinInputField =
        &NumberField(root.GetTransform(), "MinInputField", Vector2(-RowWidth / 2 + 160, -75));
    view.MaxInputField = &NumberField(root.GetTransform(), "MaxInputField", Vector2(RowWidth / 2 - 160, -75));
    Caption(root.GetTransform(), "MinCaption", Vector2(160, 60), Vector2(-RowWidth / 2 + 370, -75),
            TextAnchor::MiddleLeft, 30)
        .SetText("min");
    Caption(root.GetTransform(), "MaxCaption", Vector2(160, 60), Vector2(RowWidth / 2 - 370, -75),
            TextAnchor::MiddleRight, 30)
        .SetText("max");
}

void BuildCanvas(GameObject& root) {
    root.SetLayer(UiLayer);
    UiFactory::MakeDesignCanvas(root, DebugUtilityTemplates::SortingOrder);
    auto& presenter = root.AddComponent<DebugUIPresenter>();

    // Small, in the strip above the balances, where neither the main screen nor a screen has a control.
    auto& button = UiFactory::CreateButton(root.GetTransform(), "DebugButton", "DBG", Vector2(110, 42));
    auto* buttonRect = button.GetRectTransform();
    // Anchors and pivot all sit in the top left corner, so the position below is that of the
    // button's own corner: it covers 250 to 360 from the left and 42 down from the top.
    buttonRect->SetAnchors(Vector2(0, 1), Vector2(0, 1));
    buttonRect->SetPivot(Vector2(0, 1));
    buttonRect->SetAnchoredPosition(Vector2(250, 0));
    if (auto* image = button.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color(AccentColor.r, AccentColor.g, AccentColor.b, 0.8F));
    }
    presenter.DebugButton = &button;

    auto& popup = UiFactory::CreateImage(root.GetTransform(), "DebugPopup", Vector2(1000, 1500), PanelColor);
    // The panel takes pointer input, so clicks between its controls do not reach what lies behind
    // the popup.
    popup.SetRaycastTarget(true);
    presenter.DebugPopup = &popup.GetGameObject();
    Caption(popup.GetTransform(), "Title", Vector2(700, 80), Vector2(-130, 690), TextAnchor::MiddleLeft, 48)
        .SetText("Debug");
    auto& close = UiFactory::CreateButton(popup.GetTransform(), "ClosePopupButton", "X", Vector2(110, 110));
    close.GetRectTransform()->SetAnchoredPosition(Vector2(430, 685));
    presenter.ClosePopupButton = &close;

    auto& scroll =
        UiFactory::CreateScrollView(popup.GetTransform(), "ScrollView", Vector2(RowWidth + 20, 1320));
    // With a height of 1320 the view spans -725 to 595. That leaves 25 above the popup's lower
    // edge at -750 and 35 below the close button, which ends at 630.
    scroll.GetRectTransform()->SetAnchoredPosition(Vector2(0, -65));
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(Platform::Ui::ScrollRect::MovementType::Clamped);
    if (auto* image = scroll.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        // Fully transparent, so that the panel's colour shows behind the rows.
        image->SetColor(Color(0, 0, 0, 0));
    }
    // The path must match the hierarchy that CreateScrollView builds, since everything below is
    // attached to this object.
    Transform& content = *scroll.GetTransform().Find("Viewport/Content");
    auto& list = content.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    list.SetSpacing(16);
    list.SetPadding(Platform::Ui::RectOffset{0, 0, 10, 40});
    list.SetChildAlignment(TextAnchor::UpperCenter);
    list.SetChildForceExpandWidth(false);
    list.SetChildForceExpandHeight(false);
    // Rows keep their own width of 940 but get their height from the layout, which reads the
    // preferred 110 or 250 set in ViewRoot.
    list.SetChildControlWidth(false);
    list.SetChildControlHeight(true);
    // Lets the content grow with its rows, which is what gives the view something to scroll. One
    // row of each kind needs 470 for the rows, 32 for two gaps and 50 for padding, 552 in all.
    content.GetGameObject().AddComponent<Platform::Ui::ContentSizeFitter>().SetVerticalFit(
        Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);
    // Both components belong on the content object: the presenter creates its views under its own
    // transform, the one the layout group arranges, and the injector looks for the presenter
    // beside it.
    content.GetGameObject().AddComponent<DebugControlsPresenter>();
    content.GetGameObject().AddComponent<DebugControlsPresenterInjector>();
    // Inactive until first opened, so the list is filled when the player first looks at it.
    popup.GetGameObject().SetActive(false);
}

// Fills the asset's three settings from the registered row templates. A template that cannot be
// loaded leaves its setting empty, so that one kind has no view while the others still work.
std::shared_ptr<DebugControlViewTemplateProvider> MakeTemplateProvider() {
    auto asset = std::make_shared<DebugControlViewTemplateProvider>();
    using Platform::Engine::Resources;
    if (GameObject* button = Resources::LoadTemplate(DebugUtilityTemplates::ButtonViewPath)) {
        asset->buttonDebugControlViewTemplate = button->GetComponent<ButtonDebugControlView>();
    }
    if (GameObject* toggle = Resources::LoadTemplate(DebugUtilityTemplates::ToggleViewPath)) {
        asset->toggleDebugControlViewTemplate = toggle->GetComponent<ToggleDebugControlView>();
    }
    if (GameObject* range = Resources::LoadTemplate(DebugUtilityTemplates::RangeViewPath)) {
        asset->rangeDebugControlViewTemplate = range->GetComponent<RangeDebugControlView>();
    }
    return asset;
}

void RegisterTemplate(std::string_view path, Platform::Engine::Resources::TemplateBuilder builder) {
    // A path that is already taken keeps its template, so Register can run more than once and does
    // not replace one registered earlier.
    if (!Platform::Engine::Resources::HasTemplate(path)) {
        Platform::Engine::Resources::RegisterTemplate(std::string(path), std::move(builder));
    }
}

}  // namespace

void DebugUtilityTemplates::Register() {
    RegisterTemplate(CanvasPath, &BuildCanvas);
    RegisterTemplate(ButtonViewPath, &BuildButtonView);
    RegisterTemplate(ToggleViewPath, &BuildToggleView);
    RegisterTemplate(RangeViewPath, &BuildRangeView);
    // Comes after the row templates because MakeTemplateProvider loads them by path when the asset
    // is made.
    if (!Platform::Engine::Resources::Load<DebugControlViewTemplateProvider>(TemplateProviderPath)) {
        Platform::Engine::Resources::RegisterAsset<DebugControlViewTemplateProvider>(
            std::string(TemplateProviderPath), &MakeTemplateProvider);
    }
}

}  // namespace Tarnwick::DebugSystem
