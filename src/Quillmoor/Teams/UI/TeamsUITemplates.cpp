/*
 * Builds three teams screens in code and registers their builders, along with two other teams
 * templates, in the asset catalog. A builder receives an empty root, prepares it, adds the screen
 * component, has the frame built, and then places widgets on the returned panel. Pointers to those
 * widgets go into the screen's public fields, which is how the screen reaches its parts, so a
 * widget that is renamed or moved must still be assigned there. Lookup tables that choose between
 * sprites or objects are filled first and validated afterwards.
 */
#include "Quillmoor/Teams/UI/TeamsUITemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/FlowLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Teams/LocalizedTeamsError.h"
#include "Quillmoor/Teams/UI/TeamTypePickerPresenter.h"
#include "Quillmoor/Teams/UI/TeamsAvailableActionSceneObjectGroup.h"
#include "Quillmoor/Teams/UI/TeamsEditTeamInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsInformationFormPresenter.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsManagementUITemplate.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUITemplate.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsCollectionPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectionPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectorUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsUITemplateParts.h"
#include "Quillmoor/UI/Common/BooleanSceneObjectGroup.h"
#include "Quillmoor/UI/Common/BooleanSpriteSwapper.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Common/SpriteCatalogSpriteSwapper.h"
#include "Quillmoor/UI/Core/MessageScreenTemplate.h"
#include "Quillmoor/UI/Core/TemplateParts.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;
namespace Parts = TeamsUITemplateParts;

// Returns the layout group rather than the rect because callers need different things from it: the
// tags selector takes its transform as the parent for chips, while the information popup adds a
// presenter to its object.
Platform::Ui::FlowLayoutGroup& ChipRow(Transform& parent, const std::string& name, Vector2 size, Vector2 at) {
    auto& rect = UiFactory::CreateRect(parent, name, size);
    rect.SetAnchoredPosition(at);
    auto& flow = rect.GetGameObject().AddComponent<Platform::Ui::FlowLayoutGroup>();
    flow.SetSpacing(Vector2(16, 16));
    flow.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    return flow;
}

// Builds the screen where tags are picked. The row starts empty; the screen gets the row and one
// hidden chip to fill it from.
void BuildTagsSelector(Platform::Engine::GameObject& root) {
    Parts::PrepareRoot(root, TeamsTagsSelectorUIRoot::TypeName);
    auto& screen = root.AddComponent<TeamsTagsSelectorUIRoot>();
    // The frame and the corner close button both take this size, so changing it here keeps the
    // button in the panel's corner.
    const Vector2 panelSize(960, 1100);
    Transform& panel = Tarnwick::UI::MessageScreenTemplate::BuildFrame(root, screen, panelSize);
    Parts::Caption(panel, "Title", TeamsUITemplates::TagsTitleTerm, 60, Vector2(760, 100), Vector2(0, 460));
    screen.CloseButton = &UI::TemplateParts::CornerCloseButton(panel, panelSize);
    // Unlike the title, this label gets no term, because its text is the screen's to set through
    // the pointer.
    screen.SelectAmountText =
        &UI::TemplateParts::Label(panel, "SelectAmountText", 48, Vector2(300, 70), Vector2(0, 360));
    // With 16 between chips, three chips of 260 by 96 take 3 * 260 + 2 * 16 = 812 of the 860
    // width, and five rows take 5 * 96 + 4 * 16 = 544 of the 560 height. A larger chip or gap
    // breaks that fit.
    auto& tags = ChipRow(panel, "Tags", Vector2(860, 560), Vector2(0, 20));
    screen.TagsParent = &tags.GetTransform();
    // The template hangs under the panel, not under the row, so the row's layout holds no extra
    // child.
    auto& chip = Parts::Chip(panel, "TagTemplate", 36, Vector2(260, 96));
    chip.GetGameObject().SetActive(false);
    screen.TagTemplate = &chip;
    screen.ConfirmButton = &Parts::Button(panel, "ConfirmButton", TeamsUITemplates::TagsConfirmTerm,
                                          Vector2(0, -430), Vector2(420, 130), Parts::Green, 46);
}

// Creates one of the popup's action buttons and files it in the group under the status it serves,
// for example the Leave status with the LeaveTeamButton object. The position and size are fixed
// here, so all the action buttons lie exactly on top of one another and must not be active
// together.
Platform::Ui::Button& ActionButton(Transform& panel, const std::string& name, std::string_view term,
                                   Platform::Ui::Color color, TeamsAvailableActionSceneObjectGroup& group,
                                   TeamsAvailableActionStatus status) {
    auto& button = Parts::Button(panel, name, term, Vector2(0, -420), Vector2(480, 130), color, 44);
    TeamsAvailableActionSceneObjectGroup::Entry entry;
    entry.Key = status;
    entry.SceneObjects.emplace_back(&button.GetGameObject());
    group.Entries.push_back(std::move(entry));
    return button;
}

// Builds the popup about one team: logo, name and code at the top, then the level and type rows,
// the tags, and one action button at the bottom. Three selectors are wired for the screen to
// drive: the logo by catalog, the type icon by a boolean, and the action button by status.
void BuildInformation(Platform::Engine::GameObject& root) {
    Parts::PrepareRoot(root, TeamsInformationUIRoot::TypeName);
    auto& screen = root.AddComponent<TeamsInformationUIRoot>();
    const Vector2 panelSize(920, 1180);
    Transform& panel = Tarnwick::UI::MessageScreenTemplate::BuildFrame(root, screen, panelSize);
    screen.CloseButton = &UI::TemplateParts::CornerCloseButton(panel, panelSize);

    auto& logo = UiFactory::CreateImage(panel, "TeamLogo", Vector2(220, 220));
    logo.GetRectTransform()->SetAnchoredPosition(Vector2(0, 410));
    // The logo is only a picture and must not take taps.
    logo.SetRaycastTarget(false);
    auto& logos = logo.GetGameObject().AddComponent<UI::SpriteCatalogSpriteSwapper>();
    // The swapper needs both its catalog and its target image; no logo is chosen here.
    logos.Catalog = UI::SpriteCatalog::Load(
        UI::SpriteCatalogInstaller::ResourcePath(UI::SpriteCatalogInstaller::TeamsLogosSpriteCatalog));
    logos.Target = &logo;
    screen.TeamsLogoSwapper = &logos;

    screen.TeamName = &Parts::PlainLabel(panel, "TeamName", 64, Vector2(820, 90), Vector2(0, 250));
    auto& code = Parts::PlainLabel(panel, "TeamId", 40, Vector2(600, 60), Vector2(0, 180));
    code.SetColor(UI::TextColors::SoftInk);
    screen.TeamId = &code;

    // This caption and the type caption share their width and x, and both are aligned left, so
    // their texts start on one line whatever their length in the current language.
    auto& levelCaption = Parts::Caption(panel, "MinLevelCaption", TeamsUITemplates::InfoMinLevelTerm, 42,
                                        Vector2(420, 70), Vector2(-180, 80));
    levelCaption.SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    auto& level = UI::TemplateParts::Label(panel, "TeamLevel", 48, Vector2(200, 70), Vector2(240, 80));
    screen.TeamLevel = &level;

    auto& typeCaption = Parts::Caption(panel, "TypeCaption", TeamsUITemplates::InfoTypeTerm, 42,
                                       Vector2(420, 70), Vector2(-180, -10));
    typeCaption.SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    auto& typeIcon = UiFactory::CreateImage(panel, "TeamTypeIcon", Vector2(90, 90));
    typeIcon.GetRectTransform()->SetAnchoredPosition(Vector2(240, -10));
    typeIcon.SetRaycastTarget(false);
    // The key means "open", not "locked": true gives the unlocked icon and false the lock. Passing
    // the opposite sense would show the wrong icon without any error.
    auto& types = typeIcon.GetGameObject().AddComponent<Tarnwick::UI::Common::BooleanSpriteSwapper>();
    types.Image = &typeIcon;
    types.Entries.push_back({{true, Platform::Ui::Sprite::Create("Icons/Unlocked")}});
    types.Entries.push_back({{false, Platform::Ui::Sprite::Create("Icons/Lock")}});
    // Called after both entries are in, so that the check covers the complete table.
    types.Validate();
    screen.TeamTypeIconSwapper = &types;

    Parts::Caption(panel, "TagsCaption", TeamsUITemplates::InfoTagsTerm, 42, Vector2(800, 60),
                   Vector2(0, -100));
    // Chips of the default 230 by 80 fit three to a row (722 of 820) and two rows deep (176 of
    // 200).
    auto& tagRow = ChipRow(panel, "Tags", Vector2(820, 200), Vector2(0, -230));
    auto& tags = tagRow.GetGameObject().AddComponent<TeamsTagsCollectionPresenter>();
    auto& chip = Parts::Chip(panel, "TagTemplate");
    chip.GetGameObject().SetActive(false);
    tags.Template = &chip;
    // Tags are for reading here, so the chips are asked not to react to taps; picking happens in
    // the selector screen.
    tags.DisplayParams.Interactable = false;
    screen.TeamTagsPresenter = &tags;

    // Must exist before the buttons, since ActionButton adds an entry to it for each one.
    auto& group = root.AddComponent<TeamsAvailableActionSceneObjectGroup>();
    screen.JoinButton = &ActionButton(panel, "JoinButton", TeamsUITemplates::JoinTerm, Parts::Green, group,
                                      TeamsAvailableActionStatus::Join);
    screen.RequestJoinButton = &ActionButton(panel, "RequestJoinButton", TeamsUITemplates::RequestTerm,
                                             Parts::Green, group, TeamsAvailableActionStatus::Request);
    screen.CancelRequestButton =
        &ActionButton(panel, "CancelRequestButton", TeamsUITemplates::CancelRequestTerm, Parts::Blue, group,
                      TeamsAvailableActionStatus::CancelRequest);
    screen.LeaveTeamButton = &ActionButton(panel, "LeaveTeamButton", TeamsUITemplates::LeaveTerm, Parts::Red,
                                           group, TeamsAvailableActionStatus::Leave);
    // Has to follow the last ActionButton call, otherwise the check would run on a partly filled
    // group.
    group.Validate();
    // One action shows at a time; the popup picks it for the team.
    for (auto* hidden :
         {screen.RequestJoinButton.Get(), screen.CancelRequestButton.Get(), screen.LeaveTeamButton.Get()}) {
        // JoinButton is left out of the list, so it is the one visible until the group is given a
        // status.
        hidden->GetGameObject().SetActive(false);
    }
    screen.ButtonsActivationGroup = &group;

    // Placed from the panel's upper left corner: for 920 by 1180 this gives x = -460 + 130 = -330
    // and y = 590 - 80 = 510.
    auto& edit = Parts::Button(panel, "EditButton", TeamsUITemplates::EditTerm,
                               Vector2(-panelSize.x / 2 + 130, panelSize.y / 2 - 80), Vector2(200, 100),
                               Parts::Blue, 38);
    // Starts hidden; nothing in this builder turns it on, so that is up to whoever holds the
    // screen's pointer.
    edit.GetGameObject().SetActive(false);
    screen.EditButton = &edit;
}

// Builds the edit screen. The shared form fills the upper part of a page, and the price, save
// button and error line go below it.
void BuildEditTeamInformation(Platform::Engine::GameObject& root) {
    Parts::PrepareRoot(root, TeamsEditTeamInformationUIRoot::TypeName);
    auto& screen = root.AddComponent<TeamsEditTeamInformationUIRoot>();
    const Vector2 panelSize(1020, 1760);
    Transform& panel = Tarnwick::UI::MessageScreenTemplate::BuildFrame(root, screen, panelSize);
    Parts::Caption(panel, "Title", TeamsUITemplates::EditTitleTerm, 60, Vector2(700, 100), Vector2(0, 800));
    screen.CloseButton = &UI::TemplateParts::CornerCloseButton(panel, panelSize);
    auto& pageRect = UiFactory::CreateRect(panel, "Form", Vector2(980, 1500));
    // Everything on the page is placed relative to it, so the save button at y = -470 sits at -530
    // in the panel.
    pageRect.SetAnchoredPosition(Vector2(0, -60));
    Transform& page = pageRect.GetGameObject().GetTransform();
    // The presenter is added first because Parts::Form takes it by reference.
    auto& form = page.GetGameObject().AddComponent<TeamsInformationFormPresenter>();
    Parts::Form(page, form);
    screen.TeamsInformationFormPresenter = &form;

    auto& gem = UiFactory::CreateImage(page, "PriceIcon", Vector2(90, 90), Platform::Ui::Color::White(),
                                       Platform::Ui::Sprite::Create("Resources/Gems"));
    // The form ends at y = -215, and this 90-high icon reaches up to -275, so the two do not
    // touch. A taller form would need the price, button and error line moved down.
    gem.GetRectTransform()->SetAnchoredPosition(Vector2(-60, -320));
    gem.SetRaycastTarget(false);
    auto& price =
        Parts::Left(UI::TemplateParts::Label(page, "EditPriceText", 52, Vector2(200, 90), Vector2(90, -320)));
    screen.EditPriceText = &price;
    auto& costs = root.AddComponent<Tarnwick::UI::Common::BooleanSceneObjectGroup>();
    // Icon and price share one entry so that they appear and disappear together. There is no entry
    // for false, as nothing is shown in their place.
    Tarnwick::UI::Common::BooleanSceneObjectGroup::Entry shown;
    shown.Key = true;
    shown.SceneObjects.emplace_back(&gem.GetGameObject());
    shown.SceneObjects.emplace_back(&price.GetGameObject());
    costs.Entries.push_back(std::move(shown));
    costs.Validate();
    screen.EditActionCostsGroup = &costs;
    screen.EditButton = &Parts::Button(page, "EditButton", TeamsUITemplates::EditSaveTerm, Vector2(0, -470),
                                       Vector2(440, 130), Parts::Green, 46);

    const Parts::ErrorLineParts error = Parts::ErrorLine(page, Vector2(0, -620));
    screen.ErrorMessage = error.message;
    screen.ErrorMessageContainer = error.container;
    screen.DefaultErrorTerm = LocalizedTeamsError::DEFAULT_ERROR_LOCALIZATION_ID;
}

// Keeps the first builder registered at an address and ignores later ones, so repeated calls are
// harmless. The builder is a plain function pointer and cannot carry captured state; all it works
// with comes from the root or from static calls.
void RegisterOnce(const std::string& address, void (*build)(Platform::Engine::GameObject&)) {
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, build);
    }
}

}  // namespace

// The address and the root's name both come from the screen's TypeName, which keeps them in step.
// The last two templates register themselves, outside the RegisterOnce check used here.
void TeamsUITemplates::Register() {
    RegisterOnce(Parts::Address(TeamsTagsSelectorUIRoot::TypeName), &BuildTagsSelector);
    RegisterOnce(Parts::Address(TeamsInformationUIRoot::TypeName), &BuildInformation);
    RegisterOnce(Parts::Address(TeamsEditTeamInformationUIRoot::TypeName), &BuildEditTeamInformation);
    TeamsSearchAndCreateUITemplate::Register();
    TeamsManagementUITemplate::Register();
}

}  // namespace Tarnwick::Quillmoor::Teams
