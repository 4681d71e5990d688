// The templates of the profile screens: the profile card, the rename screen and the avatar picker.
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/PlayerProfile/UI/DeclineReasonPresenter.h"
#include "Quillmoor/PlayerProfile/UI/DeclineReasonView.h"
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarPresenter.h"
#include "Quillmoor/PlayerProfile/UI/PlayerAvatarTemplate.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileAvatarPickerUIRoot.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfilePresenter.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileTownNameChangeUIRoot.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileUIRoot.h"
#include "Quillmoor/UI/Common/BooleanSceneObjectGroup.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerEntryPresenter.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerTemplate.h"
#include "Quillmoor/UI/Core/TemplateParts.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

constexpr int UiLayer = 5;
const Color PanelColor(1, 0.98F, 0.94F, 1);
const Color InkColor(0.2F, 0.16F, 0.12F, 1);
const Color PlateColor(0.93F, 0.89F, 0.8F, 1);
const Color GreenColor(0.45F, 0.75F, 0.4F, 1);
const Color CostPlateColor(0.22F, 0.36F, 0.5F, 1);

// Builds the catalog key from the type name: "PlayerProfileUIRoot" becomes
// "UIRoots/PlayerProfileUIRoot.prefab".
std::string Address(std::string_view typeName) {
    return "UIRoots/" + std::string(typeName) + ".prefab";
}

// Builds the frame shared by the profile card and the rename screen: the screen component on the
// root, a dimmer behind and a panel in front. Returns the component for wiring, and sets content
// to the panel's transform, under which the caller places its own parts.
template <class TRoot>
TRoot& PrepareRoot(Platform::Engine::GameObject& root, Vector2 panelSize,
                   Platform::Engine::Transform*& content) {
    // Named after the screen, so its objects read "<TypeName>(Clone)/...".
    root.SetName(std::string(TRoot::TypeName));
    root.SetLayer(UiLayer);
    // The RectTransform goes on before the screen component and the images, since the UI children
    // are laid out relative to it.
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<TRoot>();
    // Created before the panel, because later siblings are drawn on top of earlier ones.
    auto& dimmer =
        UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920), Color(0, 0, 0, 0.6F));
    // As a raycast target the dimmer catches clicks beside the panel, so they do not reach what
    // lies behind the screen.
    dimmer.SetRaycastTarget(true);
    // Stretching ties the dimmer to its parent's size, so it also covers screens of another shape
    // than 1080 by 1920.
    dimmer.GetRectTransform()->Stretch();
    screen.SetBackground(&dimmer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    auto& panel = UiFactory::CreateImage(root.GetTransform(), "Content", panelSize, PanelColor);
    // Background and content have a canvas group each, so the alpha of one can change without the
    // other.
    screen.SetContent(&panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    content = &panel.GetGameObject().GetTransform();
    return screen;
}

// Makes a label whose text is a localization key. The key is set as text first, and Localize is
// attached just for a key that is not empty.
Platform::Ui::Text& Caption(Platform::Engine::Transform& parent, const std::string& name,
                            const std::string& term, float fontSize, Vector2 size, Vector2 at,
                            const Color& color = InkColor) {
    auto& text = UiFactory::CreateLabel(parent, name, fontSize, size, at, color);
    text.SetText(term);
    if (!term.empty()) {
        Platform::Localization::Localize::AttachTo(text, term);
    }
    return text;
}

// Puts a pencil on a button as its child, so it moves and hides together with the button.
Platform::Engine::GameObject& EditIcon(Platform::Engine::Transform& parent, Vector2 at) {
    auto& icon = UiFactory::CreateImage(parent, "EditIcon", Vector2(64, 64), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/Edit"));
    // Must not take raycasts, or it would lie over the button and catch the clicks meant for it.
    icon.SetRaycastTarget(false);
    icon.GetRectTransform()->SetAnchoredPosition(at);
    return icon.GetGameObject();
}

// Builds the profile card's object tree and stores the parts in the fields of the card and the
// screen. No player data is read here; PlayerProfileUIRoot::Init fills the card later through
// these references.
void BuildProfile(Platform::Engine::GameObject& root) {
    Platform::Engine::Transform* content = nullptr;
    auto& screen = PrepareRoot<PlayerProfileUIRoot>(root, Vector2(860, 980), content);
    Caption(*content, "Title", "Popups/Profile/Title", 64, Vector2(600, 100), Vector2(0, 400));
    screen.CloseButton = &Quillmoor::UI::TemplateParts::CloseButton(*content, Vector2(360, 420));

    auto& cardRect = UiFactory::CreateRect(*content, "Card", Vector2(760, 760));
    cardRect.SetAnchoredPosition(Vector2(0, -60));
    // The presenter sits on the card's own object, so when Init hides that object without a
    // profile, the title and the close button stay: they are children of the panel, not of the
    // card.
    auto& card = cardRect.GetGameObject().AddComponent<PlayerProfilePresenter>();
    auto& cardTransform = cardRect.GetGameObject().GetTransform();

    auto& avatarButton = UiFactory::CreateButton(cardTransform, "AvatarButton", "", Vector2(320, 320));
    avatarButton.GetRectTransform()->SetAnchoredPosition(Vector2(0, 170));
    // The plate is the button's own Image; without one the tint is skipped.
    if (auto* plate = avatarButton.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        plate->SetColor(PlateColor);
    }
    card.AvatarButton = &avatarButton;
    card.AvatarPresenter =
        &PlayerAvatarTemplate::Build(avatarButton.GetGameObject().GetTransform(), "Avatar", 260);
    // Both edit icons go into one list, this one for the avatar and a second for the town name, so
    // the card can handle them together.
    card.EditIcons.emplace_back(&EditIcon(avatarButton.GetGameObject().GetTransform(), Vector2(130, -130)));

    Caption(cardTransform, "LevelLabel", "Popups/Profile/Level", 40, Vector2(300, 60), Vector2(0, -40));
    auto& level =
        UiFactory::CreateLabel(cardTransform, "LevelText", 72, Vector2(300, 90), Vector2(0, -105), InkColor);
    level.SetText("0");
    card.PlayerLevelText = &level;

    auto& nameButton = UiFactory::CreateButton(cardTransform, "TownNameButton", "", Vector2(640, 130));
    nameButton.GetRectTransform()->SetAnchoredPosition(Vector2(0, -260));
    if (auto* plate = nameButton.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        plate->SetColor(PlateColor);
    }
    // The button's own label is the town name.
    auto* name = nameButton.GetGameObject().GetComponentInChildren<Platform::Ui::Text>();
    // CreateButton has to supply a Text child here, because the pointer is used directly, unlike
    // the Image lookups around it.
    name->GetGameObject().SetName("TownNameText");
    name->SetFontSize(54);
    name->SetColor(InkColor);
    name->SetFontStyle(Platform::Ui::FontStyle::Bold);
    card.TownNameText = name;
    card.TownNameButton = &nameButton;
    card.EditIcons.emplace_back(&EditIcon(nameButton.GetGameObject().GetTransform(), Vector2(280, 0)));

    auto& social = UiFactory::CreateRect(cardTransform, "FacebookContent", Vector2(0, 0));
    // Starts inactive, so this slot shows nothing until something activates it.
    social.GetGameObject().SetActive(false);
    card.FacebookContent = &social.GetGameObject();
    // Init returns early when this reference is not set, so without it the card would be neither
    // injected nor filled.
    screen.PlayerProfilePresenter = &card;
}

// Builds the one row that serves as the pattern for the decline reasons. The presenter gets both
// the Localize component and the Text it is attached to.
DeclineReasonPresenter& BuildReasonRow(Platform::Engine::Transform& parent) {
    auto& row = UiFactory::CreateRect(parent, "ReasonTemplate", Vector2(760, 56));
    auto& presenter = row.GetGameObject().AddComponent<DeclineReasonPresenter>();
    auto& text = UiFactory::CreateLabel(row.GetGameObject().GetTransform(), "Text", 38, Vector2(760, 56),
                                        Vector2(0, 0), Color(0.78F, 0.2F, 0.16F, 1));
    presenter.displayText = &Platform::Localization::Localize::AttachTo(text, "");
    presenter.displayTextText = &text;
    // Hidden: the view makes its rows from it.
    row.GetGameObject().SetActive(false);
    return presenter;
}

// Builds the rename screen and fills the references that PlayerProfileTownNameChangeUIRoot works
// with. A reference left out here mostly goes unnoticed, as the screen skips unset parts; a
// missing CloseButton makes its Idle throw.
void BuildTownNameChange(Platform::Engine::GameObject& root) {
    using Reason = PlayerProfileTownNameChangeUIRoot::NameDeclineReasonType;
    Platform::Engine::Transform* content = nullptr;
    auto& screen = PrepareRoot<PlayerProfileTownNameChangeUIRoot>(root, Vector2(900, 820), content);
    Caption(*content, "Title", "Popups/NameChange/Title", 60, Vector2(640, 100), Vector2(0, 320));
    screen.CloseButton = &Quillmoor::UI::TemplateParts::CloseButton(*content, Vector2(380, 340));

    auto& field = UiFactory::CreateInputField(*content, "NameInputField", "", Vector2(760, 120));
    field.GetRectTransform()->SetAnchoredPosition(Vector2(0, 170));
    // The placeholder may be another kind of graphic or be missing; in both cases the cast gives
    // null and no hint is localized.
    if (auto* hint = dynamic_cast<Platform::Ui::Text*>(field.Placeholder())) {
        Platform::Localization::Localize::AttachTo(*hint, "Popups/NameChange/Placeholder");
    }
    if (auto* image = field.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(PlateColor);
    }
    if (auto* text = field.TextComponent()) {
        text->SetColor(InkColor);
    }
    screen.NameInputField = &field;

    auto& reasons = UiFactory::CreateRect(*content, "DeclineReasons", Vector2(760, 200));
    reasons.SetAnchoredPosition(Vector2(0, -10));
    // Stacks the rows from the top centre. At the template's height of 56 with a spacing of 6,
    // three rows take 3 * 56 + 2 * 6 = 180 of the 200 available; a fourth would need 242.
    auto& layout = reasons.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    layout.SetSpacing(6);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& view = reasons.GetGameObject().AddComponent<DeclineReasonView>();
    // The pattern row hangs under the panel, not under the layout, so it is not one of the stacked
    // rows.
    view.DeclineReasonPresenterTemplate = &BuildReasonRow(*content);
    screen.DeclineReasonView = &view;

    // Holds the confirm button and the price, so switching this one object hides or shows both, as
    // the screen does during editing and while a request runs.
    auto& buttons = UiFactory::CreateRect(*content, "ButtonContainer", Vector2(760, 140));
    buttons.SetAnchoredPosition(Vector2(0, -270));
    auto& buttonsTransform = buttons.GetGameObject().GetTransform();
    auto& change = UiFactory::CreateButton(buttonsTransform, "ChangeNameButton", "Popups/NameChange/Confirm",
                                           Vector2(440, 130));
    // With centred pivots the button spans -330 to 110 and the price plate, at 250, spans 140 to
    // 360, which leaves a gap of 30 inside the container's 760. Changing one width means moving
    // the other part too.
    change.GetRectTransform()->SetAnchoredPosition(Vector2(-110, 0));
    if (auto* image = change.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        image->SetColor(GreenColor);
    }
    if (auto* label = change.GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
        Platform::Localization::Localize::AttachTo(*label, "Popups/NameChange/Confirm");
    }
    screen.ChangeNameButton = &change;

    auto& cost = UiFactory::CreateImage(buttonsTransform, "Cost", Vector2(220, 110), CostPlateColor);
    cost.GetRectTransform()->SetAnchoredPosition(Vector2(250, 0));
    // The plate just displays the price, so it takes no clicks.
    cost.SetRaycastTarget(false);
    auto& costTransform = cost.GetGameObject().GetTransform();
    // Free and Paid fill the same area of the plate, so one of them has to be hidden at a time;
    // the group below sees to that.
    auto& free = UiFactory::CreateRect(costTransform, "Free", Vector2(220, 110));
    Caption(free.GetGameObject().GetTransform(), "FreeText", "Popups/NameChange/Free", 44, Vector2(210, 100),
            Vector2(0, 0), Color::White());
    auto& paid = UiFactory::CreateRect(costTransform, "Paid", Vector2(220, 110));
    auto& gem = UiFactory::CreateImage(paid.GetGameObject().GetTransform(), "Gem", Vector2(70, 70),
                                       Color::White(), Platform::Ui::Sprite::Create("Resources/Gems"));
    gem.SetRaycastTarget(false);
    gem.GetRectTransform()->SetAnchoredPosition(Vector2(-55, 0));
    auto& price = UiFactory::CreateLabel(paid.GetGameObject().GetTransform(), "NameChangeCostText", 48,
                                         Vector2(120, 100), Vector2(40, 0), Color::White());
    // ShakeChangeNameButton turns this label red and then white again, so its white here must
    // match the colour restored there.
    screen.NameChangeCostText = &price;
    auto& group = cost.GetGameObject().AddComponent<Tarnwick::UI::Common::BooleanSceneObjectGroup>();
    // The true entry holds the free label and the false entry the gem price, matching the price <
    // 1 that UpdateGemCostVisual passes in. Swapping them would show a price of 0 as paid.
    group.Entries.push_back({{true, {&free.GetGameObject()}}});
    group.Entries.push_back({{false, {&paid.GetGameObject()}}});
    // Called once both entries are in, as it can check just what has been added.
    group.Validate();
    screen.FreeNameChangeCostGroup = &group;
    screen.ButtonContainer = &buttons.GetGameObject();

    auto& loading = UiFactory::CreateImage(*content, "LoadingIndicator", Vector2(120, 120), Color::White(),
                                           Platform::Ui::Sprite::Create("Icons/Hourglass"));
    // Same height as the button container, whose place it takes while a request runs.
    loading.GetRectTransform()->SetAnchoredPosition(Vector2(0, -270));
    loading.SetRaycastTarget(false);
    // Hidden from the start; UpdateTownName shows it when a request begins.
    loading.GetGameObject().SetActive(false);
    screen.LoadingIndicator = &loading.GetGameObject();

    // Too short is what every name passes through while typed, so it never blocks.
    screen.BlockInputReasons = {Reason::SpecialCharacters, Reason::TooLong};
}

// Leaves the layout to the shared sprite picker template and supplies just what differs for
// avatars: the two text keys, the catalog and the frame around an entry.
void BuildAvatarPicker(Platform::Engine::GameObject& root) {
    UI::SpritePickerTemplate::Options options;
    options.TitleTerm = "Popups/AvatarPicker/Title";
    options.ConfirmTerm = "Popups/AvatarPicker/Confirm";
    // Loaded when the template is built, not when it is registered, so registering alone does not
    // need the catalog.
    options.Catalog = UI::SpriteCatalog::Load(
        UI::SpriteCatalogInstaller::ResourcePath(PlayerAvatarTemplate::AvatarSpriteCatalog));
    // Adds the avatar frame at the picker's own entry size, so frame and entry stay in step if
    // that size changes.
    options.DecorateEntry = [](UI::SpritePickerEntryPresenter& entry) {
        PlayerAvatarTemplate::AddFrame(entry.GetGameObject().GetTransform(),
                                       UI::SpritePickerTemplate::EntrySize);
    };
    UI::SpritePickerTemplate::Build<PlayerProfileAvatarPickerUIRoot>(
        root, std::string(PlayerProfileAvatarPickerUIRoot::TypeName), options);
}

// Registers a builder under the screen's address. The function is handed over, not called, so no
// objects are created at this point.
void Register(std::string_view typeName, void (*build)(Platform::Engine::GameObject&)) {
    const std::string address = Address(typeName);
    // An address that is already present is left alone, so RegisterTemplate can be called
    // repeatedly and the first registration stays.
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, build);
    }
}

}  // namespace

// Defined beside the builders, because they are in an unnamed namespace and cannot be reached from
// the screen's own source file.
void PlayerProfileUIRoot::RegisterTemplate() {
    Register(TypeName, &BuildProfile);
}

void PlayerProfileTownNameChangeUIRoot::RegisterTemplate() {
    Register(TypeName, &BuildTownNameChange);
}

void PlayerProfileAvatarPickerUIRoot::RegisterTemplate() {
    Register(TypeName, &BuildAvatarPicker);
}

}  // namespace Tarnwick::Quillmoor::PlayerProfile
