// The settings screen's template: a dimmed "Background" and a "Content" panel with "Title", "CloseButton",
// the four switch rows (a label beside each switch; the haptics row inside "HapticsSettingsContainer"),
// the five buttons, the player id ("PlayerIdLabel", "PlayerIdText") and the version lines.
#include <string>
#include <string_view>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Settings/UI/SettingsUIRoot.h"
#include "Quillmoor/UI/Common/Layout/SliderToggle.h"

namespace Tarnwick::Quillmoor::Settings::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr int UiLayer = 5;
const Color PanelColor(1, 0.98F, 0.94F, 1);
const Color InkColor(0.2F, 0.16F, 0.12F, 1);
const Color PlateColor(0.93F, 0.89F, 0.8F, 1);
const Color ButtonColor(0.36F, 0.6F, 0.82F, 1);
// The two columns each switch row shares. With centred pivots a 560-wide label at -120 spans -400
// to 160 and a 180-wide switch at 290 spans 200 to 380, which leaves a gap of 40; widening either
// one means moving these.
constexpr float SwitchX = 290;
constexpr float LabelX = -120;

// Sets the term itself as the text first and then attaches a Localize for the same term, so the
// label is not blank before a translation is applied. The new label belongs to the parent's
// hierarchy; the reference is only for wiring.
Platform::Ui::Text& Caption(Platform::Engine::Transform& parent, const std::string& name,
                            std::string_view term, float fontSize, Vector2 size, Vector2 at,
                            Platform::Ui::TextAnchor alignment = Platform::Ui::TextAnchor::MiddleCenter) {
    auto& text = UiFactory::CreateLabel(parent, name, fontSize, size, at, InkColor, alignment);
    text.SetText(std::string(term));
    // An empty term gives a plain label without a Localize, so a later GetComponent for one would
    // find nothing.
    if (!term.empty()) {
        Platform::Localization::Localize::AttachTo(text, term);
    }
    return text;
}

// A switch: the toggle takes the tap, the slider under it only shows the side.
Tarnwick::Quillmoor::UI::SliderToggle& Switch(Platform::Engine::Transform& parent, const std::string& name,
                                              Vector2 at) {
    const Vector2 size(180, 84);
    auto& toggle = UiFactory::CreateToggle(parent, name, size);
    toggle.GetRectTransform()->SetAnchoredPosition(at);
    if (auto* image = toggle.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(PlateColor);
    }
    // The slider draws the state; the checkmark is not needed.
    if (Platform::Ui::Graphic* check = toggle.GetGraphic()) {
        check->GetGameObject().SetActive(false);
    }
    // The slider is a child of the toggle, so placing the toggle places both. At 130 by 40 it fits
    // inside the 180 by 84 plate.
    auto& slider = UiFactory::CreateSlider(toggle.GetGameObject().GetTransform(), "Slider", Vector2(130, 40));
    slider.SetInteractable(false);
    // Each graphic of the slider, inactive ones included, stops catching rays. One left on would
    // lie over the plate and take the tap meant for the toggle.
    for (auto* graphic : slider.GetGameObject().GetComponentsInChildren<Platform::Ui::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
    auto& sliderToggle = toggle.GetGameObject().AddComponent<Tarnwick::Quillmoor::UI::SliderToggle>();
    // Both references are set only after AddComponent returns, so code that SliderToggle runs
    // while being added cannot count on them.
    sliderToggle.Toggle = &toggle;
    sliderToggle.Slider = &slider;
    return sliderToggle;
}

// The default width of 400 suits pairs at x -215 and 215: the inner edges fall at -15 and 15, a
// gap of 30. A button without an Image keeps its factory colour, and one without a Text child gets
// neither the font size nor the translation.
Platform::Ui::Button& MenuButton(Platform::Engine::Transform& parent, const std::string& name,
                                 std::string_view term, Vector2 at, Vector2 size = Vector2(400, 110)) {
    auto& button = UiFactory::CreateButton(parent, name, std::string(term), size);
    button.GetRectTransform()->SetAnchoredPosition(at);
    if (auto* image = button.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(ButtonColor);
    }
    if (auto* label = button.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
        label->SetFontSize(42);
        Platform::Localization::Localize::AttachTo(*label, term);
    }
    return button;
}

// Fills an empty root with the whole screen and wires it as it goes: each public ObjectRef of
// SettingsUIRoot and both addresses are set here. A reference added to the class needs its object
// built and assigned here too, or it stays unset in each screen made from the template.
void Build(Platform::Engine::GameObject& root) {
    // Named after the screen, so its objects read "SettingsUIRoot(Clone)/...".
    root.SetName(std::string(SettingsUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<SettingsUIRoot>();
    screen.PrivacyUrl = "https://quillmoor.example.org/privacy";
    screen.TOSUrl = "https://quillmoor.example.org/terms";

    auto& dimmer =
        UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920), Color(0, 0, 0, 0.6F));
    // Taps beside the panel land on the dimmer instead of passing through to what lies under the
    // screen.
    dimmer.SetRaycastTarget(true);
    // Stretching ties the dimmer to the root's rectangle, so the 1080 by 1920 above is just a
    // starting size.
    dimmer.GetRectTransform()->Stretch();
    // Background and content get separate CanvasGroups, so the base class can treat the dimmer and
    // the panel independently.
    screen.SetBackground(&dimmer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    auto& panel = UiFactory::CreateImage(root.GetTransform(), "Content", Vector2(960, 1580), PanelColor);
    screen.SetContent(&panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    auto& content = panel.GetGameObject().GetTransform();

    Caption(content, "Title", "Settings/Title", 64, Vector2(640, 100), Vector2(0, 700));
    auto& close = UiFactory::CreateButton(content, "CloseButton", "", Vector2(110, 110));
    close.GetRectTransform()->SetAnchoredPosition(Vector2(400, 710));
    if (auto* image = close.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetSprite(Platform::Ui::Sprite::Create("Icons/Close"));
    }
    screen.CloseButton = &close;

    const auto left = Platform::Ui::TextAnchor::MiddleLeft;
    const Vector2 labelSize(560, 80);
    // Both connection labels sit on the same spot and both are left active here, so the screen has
    // to show one and hide the other or they overlap.
    screen.FacebookNotConnectedLabel =
        &Caption(content, "FacebookNotConnectedLabel", "Settings/FacebookConnect", 44, labelSize,
                 Vector2(LabelX, 550), left);
    screen.FacebookConnectedLabel = &Caption(content, "FacebookConnectedLabel", "Settings/FacebookConnected",
                                             44, labelSize, Vector2(LabelX, 550), left);
    screen.FacebookToggle = &Switch(content, "FacebookToggle", Vector2(SwitchX, 550));
    Caption(content, "SFXLabel", "Settings/SFX", 44, labelSize, Vector2(LabelX, 430), left);
    screen.SFXToggle = &Switch(content, "SFXToggle", Vector2(SwitchX, 430));
    Caption(content, "MusicLabel", "Settings/Music", 44, labelSize, Vector2(LabelX, 310), left);
    screen.MusicToggle = &Switch(content, "MusicToggle", Vector2(SwitchX, 310));
    // The haptics row has its own container so that label and switch can be hidden together. It
    // continues the row step of 120 (550, 430, 310, 190), and because it is centred at x 0 the
    // shared column offsets still line up; its children therefore use y 0.
    auto& haptics = UiFactory::CreateRect(content, "HapticsSettingsContainer", Vector2(860, 100));
    haptics.SetAnchoredPosition(Vector2(0, 190));
    auto& hapticsRow = haptics.GetGameObject().GetTransform();
    Caption(hapticsRow, "HapticsLabel", "Settings/Haptics", 44, labelSize, Vector2(LabelX, 0), left);
    screen.HapticsToggle = &Switch(hapticsRow, "HapticsToggle", Vector2(SwitchX, 0));
    screen.HapticsSettingsContainer = &haptics.GetGameObject();

    screen.LanguageButton = &MenuButton(content, "LanguageButton", "Settings/Language", Vector2(-215, 40));
    screen.SupportButton = &MenuButton(content, "SupportButton", "Settings/Support", Vector2(215, 40));
    screen.PrivacyButton = &MenuButton(content, "PrivacyButton", "Settings/Privacy", Vector2(-215, -95));
    screen.ToSButton = &MenuButton(content, "ToSButton", "Settings/ToS", Vector2(215, -95));
    screen.DataMenuButton =
        &MenuButton(content, "DataMenuButton", "Settings/DataMenu", Vector2(0, -230), Vector2(500, 110));

    Caption(content, "PlayerIdLabel", "Settings/PlayerId", 36, Vector2(760, 60), Vector2(0, -355));
    auto& playerId = UiFactory::CreateInputField(content, "PlayerIdText", "", Vector2(820, 90));
    playerId.GetRectTransform()->SetAnchoredPosition(Vector2(0, -430));
    // The field only displays the id, so typing cannot change it.
    playerId.SetReadOnly(true);
    if (auto* image = playerId.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(PlateColor);
    }
    if (auto* text = playerId.TextComponent()) {
        text->SetColor(InkColor);
        text->SetFontSize(34);
    }
    screen.PlayerIdText = &playerId;

    auto& version =
        Caption(content, "VersionText", "Settings/Version", 34, Vector2(860, 56), Vector2(0, -540));
    // The screen keeps the Localize and not the Text, because the version values go in as
    // parameters of the translated line. Caption attached it since the term is not empty; with an
    // empty term this would be null.
    screen.VersionText = version.GetGameObject().GetComponent<Platform::Localization::Localize>();
    // Made without Caption, so no Localize is attached and the text is shown exactly as set.
    auto& revision = UiFactory::CreateLabel(content, "VersionRevisionText", 28, Vector2(860, 100),
                                            Vector2(0, -635), Color(0.45F, 0.42F, 0.38F, 1));
    // Two line breaks keep three blank lines in place until real text replaces them.
    revision.SetText("\n\n");
    screen.VersionRevisionText = &revision;
}

}  // namespace

void SettingsUIRoot::RegisterTemplate() {
    const std::string address = "UIRoots/" + std::string(TypeName) + ".prefab";
    // Makes repeated calls harmless and leaves a template already held under this address in
    // place. Build is only handed over here, not run.
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::Settings::UI
