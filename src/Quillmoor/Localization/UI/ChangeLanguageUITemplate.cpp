/*
 * Builds the language choice screen's object tree in code and registers that builder with the
 * asset catalog. Build works from the outside in: root, dimmer, panel, then the panel's parts, and
 * it stores each part the screen needs in the ChangeLanguageUIRoot component as it goes.
 * BuildLanguageButton makes the one button the screen copies for its languages and returns the
 * presenter with its references already filled.
 */
#include "Quillmoor/Localization/UI/ChangeLanguageUITemplate.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Localization/UI/ChangeLanguageUIRoot.h"
#include "Quillmoor/Localization/UI/LanguageSelectionButtonPresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Core/TemplateParts.h"

namespace Tarnwick::Quillmoor::Localization {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr int UiLayer = 5;
const Vector2 ButtonSize(760, 140);

// Makes the template under the given parent. The presenter is added to the button's own object,
// because its Awake looks for the Button there.
LanguageSelectionButtonPresenter& BuildLanguageButton(Platform::Engine::Transform& parent) {
    // The label starts empty; the presenter's Initialize writes the language name into it.
    auto& button = UiFactory::CreateButton(parent, "SelectionButtonTemplate", "", ButtonSize);
    if (auto* image = button.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color(0.96F, 0.93F, 0.86F, 1));
    }
    auto& presenter = button.GetGameObject().AddComponent<LanguageSelectionButtonPresenter>();
    auto& content = button.GetGameObject().GetTransform();

    auto& icon = UiFactory::CreateImage(content, "Icon", Vector2(100, 100));
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(-290, 0));
    // The picture lies over the button, so it must not be what a tap hits. The checkmark is set up
    // the same way.
    icon.SetRaycastTarget(false);
    presenter.LanguageIcon = &icon;

    // The button's own label shows the name.
    auto* name = button.GetGameObject().GetComponentInChildren<Platform::Ui::Text>();
    name->GetGameObject().SetName("Name");
    // Measured from the button's centre, the name spans -230 to 210. That leaves room for the icon
    // (-340 to -240) and the checkmark (255 to 345) inside the half width of 380.
    name->GetRectTransform()->Set(Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F),
                                  Vector2(-10, 0), Vector2(440, 100));
    name->SetFontSize(52);
    name->SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    name->SetColor(Color(0.2F, 0.16F, 0.12F, 1));
    presenter.LanguageName = name;

    auto& checkmark = UiFactory::CreateImage(content, "Checkmark", Vector2(90, 90), Color::White(),
                                             Platform::Ui::Sprite::Create("Icons/Check"));
    checkmark.GetRectTransform()->SetAnchoredPosition(Vector2(300, 0));
    checkmark.SetRaycastTarget(false);
    // Off until Initialize or SetSelected marks this language.
    checkmark.GetGameObject().SetActive(false);
    presenter.Checkmark = &checkmark.GetGameObject();

    // Hidden: the screen makes its buttons from it.
    button.GetGameObject().SetActive(false);
    presenter.ShouldDisplayIcon = true;
    // Held by shared pointer, so a copied presenter uses the same catalog.
    presenter.LanguageIconCatalog = UI::SpriteCatalog::Load(
        UI::SpriteCatalogInstaller::ResourcePath(UI::SpriteCatalogInstaller::LanguageIconSpriteCatalog));
    return presenter;
}

}  // namespace

// Fills an object the caller supplies; the references handed to the screen point at objects
// created here beneath it.
void ChangeLanguageUITemplate::Build(Platform::Engine::GameObject& root) {
    // Named after the screen rather than its address, so its objects read "ChangeLanguageUIRoot/...".
    root.SetName(std::string(ChangeLanguageUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<ChangeLanguageUIRoot>();

    // Created before the panel, so it comes first among the root's children and lies behind it.
    auto& dimmer =
        UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920), Color(0, 0, 0, 0.6F));
    dimmer.SetRaycastTarget(true);
    // Stretching makes the dimmer follow the root's size, whatever size it was created with.
    dimmer.GetRectTransform()->Stretch();
    screen.SetBackground(&dimmer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());

    auto& panel =
        UiFactory::CreateImage(root.GetTransform(), "Content", Vector2(900, 880), Color(1, 0.98F, 0.94F, 1));
    // The panel has a CanvasGroup apart from the dimmer's, so the two can be faded independently.
    screen.SetContent(&panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    auto& content = panel.GetGameObject().GetTransform();

    // The text starts out as the term itself, and the Localize attached below is bound to the same
    // term.
    auto& title = UiFactory::CreateText(content, "Title", std::string(TitleTerm), 64, Vector2(640, 100));
    title.GetRectTransform()->SetAnchoredPosition(Vector2(0, 350));
    title.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    title.SetColor(Color(0.2F, 0.16F, 0.12F, 1));
    Platform::Localization::Localize::AttachTo(title, TitleTerm);

    // The panel is 900 by 880, so this centre lies 80 units in from its right and top edges.
    auto& close = Quillmoor::UI::TemplateParts::CloseButton(content, Vector2(370, 360));
    screen.CloseButton = &close;

    // The list spans -220 to 260 vertically, between the title's lower edge at 300 and the confirm
    // button's upper edge at -265. Three buttons of 140 with two gaps of 24 take 468 of its 480
    // units; a fourth would run past it.
    auto& list = UiFactory::CreateRect(content, "LanguageSelectionButtonsParent", Vector2(760, 480));
    list.SetAnchoredPosition(Vector2(0, 20));
    auto& layout = list.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    layout.SetSpacing(24);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    // Without forced expansion, spare room is not shared out among the buttons, so they stay
    // packed from the top at the set spacing.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    screen.LanguageSelectionButtonsParent = &list;

    auto& confirm =
        UiFactory::CreateButton(content, "ConfirmButton", std::string(ConfirmTerm), Vector2(440, 130));
    confirm.GetRectTransform()->SetAnchoredPosition(Vector2(0, -330));
    if (auto* image = confirm.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color(0.45F, 0.75F, 0.4F, 1));
    }
    if (auto* label = confirm.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
        Platform::Localization::Localize::AttachTo(*label, ConfirmTerm);
    }
    screen.ConfirmButton = &confirm;

    // The template hangs on the panel and not on the list, which keeps it out of the list's
    // layout.
    screen.SelectionButtonTemplate = &BuildLanguageButton(content);
}

// Hands over only the function; nothing is built here. Repeated calls do no harm, since an address
// that is already known is left alone.
void ChangeLanguageUITemplate::Register() {
    if (!Platform::Assets::AssetCatalog::Contains(Address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(Address), &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::Localization
