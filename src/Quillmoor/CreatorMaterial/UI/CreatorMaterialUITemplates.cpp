/*
 * Builds the object trees of five screens in code and registers each builder in the asset catalog
 * under an address made from the screen's type name. Every builder follows the same path:
 * StartRoot names the root and adds the screen component, Backdrop adds the dim and the content,
 * and the small helpers then hang captions, buttons and icons under the content. The builder
 * stores the parts that the screen needs later in the screen's public references, so a field and
 * its builder must change together. Positions are offsets from the centre, on a canvas of 1080 by
 * 1920.
 */
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUITemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Conversation/ConversationTemplate.h"
#include "Quillmoor/Conversation/DialogueCommandRunner.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialCollectionUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialCollectionWithoutTargetUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialInfoUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUpgradeTutorialUIRoot.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUpgradeUIRoot.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemInfoTemplate.h"
#include "Quillmoor/PlayerResources/UI/ResourceIconTemplate.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::RectTransform;
using Platform::Ui::Text;
using Platform::Ui::UiFactory;
using Quillmoor::UI::TextColors::Ink;

constexpr int UiLayer = 5;
// The board's info bar as the main screen lays it out: its size, and its centre from the screen's centre.
const Vector2 InfoBarSize(820, 200);
// With the size above, the bar spans x from -500 to 320 and y from 540 to 740.
const Vector2 InfoBarCentre(-90, 640);

// The name CreatorMaterialInfoUIRoot gives UIRoots/CreatorMaterialInfoUIRoot.prefab. The address
// follows the type name, so changing a TypeName moves its template too.
std::string Address(std::string_view typeName) {
    return "UIRoots/" + std::string(typeName) + ".prefab";
}

// Loads the catalog on every call and may give null, which BuildInfo checks before it resolves a
// sprite.
std::shared_ptr<Quillmoor::UI::SpriteCatalog> ResourceCatalog() {
    return Quillmoor::UI::SpriteCatalog::Load(Quillmoor::UI::SpriteCatalogInstaller::ResourcePath(
        Quillmoor::UI::SpriteCatalogInstaller::ResourceSpriteCatalog));
}

// Needs a screen type with a static TypeName, the same name that its address is made from. The
// rectangle is stretched before the screen component is added, so the children are laid out in a
// full-size root.
template <class TRoot>
TRoot& StartRoot(GameObject& root) {
    root.SetName(std::string(TRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<RectTransform>().Stretch();
    return root.AddComponent<TRoot>();
}

// The dim behind the screen and the screen's own group, which the show and hide animations fade.
template <class TRoot>
Transform& Backdrop(GameObject& root, TRoot& screen, float dim) {
    // Made before the content, so it lies behind it. The dim value is the alpha of black: 0.7
    // darkens strongly, while the tutorial's 0.5 leaves more of the board visible.
    auto& background =
        UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920), Color(0, 0, 0, dim));
    // The dim takes pointer hits itself, so touches that miss the content do not fall through to
    // what is behind the screen.
    background.SetRaycastTarget(true);
    background.GetRectTransform()->Stretch();
    screen.SetBackground(&background.GetGameObject().template AddComponent<Platform::Ui::CanvasGroup>());
    // A sibling of the background with its own group, so the two can fade separately. Builders put
    // their parts under the returned transform, and they then fade with the content.
    auto& content = UiFactory::CreateRect(root.GetTransform(), "Content", Vector2(1080, 1920));
    content.Stretch();
    screen.SetContent(&content.GetGameObject().template AddComponent<Platform::Ui::CanvasGroup>());
    return content.GetTransform();
}

// A light caption with a dark outline, readable over the dim.
Text& Caption(Transform& parent, const std::string& name, float size, Vector2 box, Vector2 at) {
    auto& text = UiFactory::CreateLabel(parent, name, size, box, at, Color::White());
    text.SetOutlineWidth(4);
    text.SetOutlineColor(Color(0.2F, 0.12F, 0.05F, 1));
    return text;
}

// Returns the text it was given, so a call can wrap the creation of a caption and still be stored
// in a screen's field.
Text& Localized(Text& text, std::string_view term) {
    Platform::Localization::Localize::AttachTo(text, term);
    return text;
}

// A transparent button over the whole screen.
Platform::Ui::Button& FullScreenButton(Transform& parent) {
    auto& button = UiFactory::CreateButton(parent, "FullScreenButton", "", Vector2(1080, 1920));
    button.GetRectTransform()->Stretch();
    // Only the alpha goes to zero; the image stays enabled, since the button needs a graphic to
    // receive taps.
    if (auto* image = button.GetComponent<Platform::Ui::Image>()) {
        image->SetColor(Color(1, 1, 1, 0));
    }
    // The button is created with an empty caption, so its label object is switched off.
    if (auto* label = button.GetTransform().Find("Label")) {
        label->GetGameObject().SetActive(false);
    }
    return button;
}

// The material's icon with its amount, large.
SimpleResourcePresenter& Material(Transform& parent, Vector2 at) {
    auto& material = PlayerResources::ResourceIconTemplate::Build(parent, "Material", ResourceCatalog(),
                                                                  Vector2(260, 260));
    material.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition(at);
    // The amount gets the same white and dark outline as Caption, because it too stands directly
    // on the dim.
    if (auto* amount = material.Amount.Get()) {
        amount->SetColor(Color::White());
        amount->SetOutlineWidth(4);
        amount->SetOutlineColor(Color(0.2F, 0.12F, 0.05F, 1));
    }
    return material;
}

// Builds a title whose term contains a parameter, and returns the manager through which the
// screen's Init later supplies the value. The title is created without a value, so it is complete
// only after Init has run.
Platform::Localization::LocalizationParamsManager& NamedTitle(Transform& parent, std::string_view term,
                                                              Vector2 at) {
    auto& title = Caption(parent, "Title", 72, Vector2(960, 200), at);
    // A material name can be of any length: the text shrinks from 72 down to 40 to fit the 960 by
    // 200 box.
    title.SetResizeTextForBestFit(true);
    title.SetResizeTextMinSize(40);
    title.SetResizeTextMaxSize(72);
    // Added before the term is attached, so the manager is already on the object when the
    // localizer arrives.
    auto& parameters =
        title.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    Localized(title, term);
    return parameters;
}

// Wires the screen for a material that a creator on the board can take. Besides the title and the
// icon it holds an info bar of its own, which is a separate instance and not the board's.
void BuildCollection(GameObject& root) {
    auto& screen = StartRoot<CreatorMaterialCollectionUIRoot>(root);
    auto& content = Backdrop(root, screen, 0.7F);
    screen.FullScreenButton = &FullScreenButton(content);
    screen.LocalizationParameters =
        &NamedTitle(content, CreatorMaterialUITemplates::CollectTitleTerm, Vector2(0, 400));
    screen.CreatorMaterialNameParameterId = std::string(CreatorMaterialUITemplates::NameParameter);
    // Where the board's own bar stands, so the material flies to the bar the player knows.
    auto& holder = UiFactory::CreateRect(content, "ItemInfoHolder", InfoBarSize);
    holder.SetAnchoredPosition(InfoBarCentre);
    auto& bar = Items::ItemInfoTemplate::Build(holder.GetTransform());
    // The bar starts hidden; the screen reaches it through ItemInfoPresenter.
    bar.GetGameObject().SetActive(false);
    screen.ItemInfoPresenter = &bar;
    screen.ResourcePresenter = &Material(content, Vector2(0, 130));
    screen.TapToContinueText =
        &Localized(Caption(content, "TapToContinueText", 48, Vector2(900, 80), Vector2(0, -300)),
                   CreatorMaterialUITemplates::TapToContinueTerm);
}

// Unlike BuildCollection it has no info bar, and an explaining text stands between the icon and
// the hint. That text and the hint are not stored in the screen, because their content comes from
// their terms alone and the screen does not touch them again.
void BuildWithoutTarget(GameObject& root) {
    auto& screen = StartRoot<CreatorMaterialCollectionWithoutTargetUIRoot>(root);
    auto& content = Backdrop(root, screen, 0.7F);
    screen.FullScreenButton = &FullScreenButton(content);
    screen.LocalizationParameters =
        &NamedTitle(content, CreatorMaterialUITemplates::WithoutTargetTitleTerm, Vector2(0, 500));
    screen.CreatorMaterialNameParameterId = std::string(CreatorMaterialUITemplates::NameParameter);
    screen.ResourcePresenter = &Material(content, Vector2(0, 180));
    auto& text = Caption(content, "Text", 46, Vector2(900, 220), Vector2(0, -150));
    // The explanation is longer than one line, so it wraps inside its 900 wide box instead of
    // running out of it.
    text.SetHorizontalOverflow(Platform::Ui::HorizontalWrapMode::Wrap);
    Localized(text, CreatorMaterialUITemplates::WithoutTargetTextTerm);
    Localized(Caption(content, "TapToContinueText", 48, Vector2(900, 80), Vector2(0, -400)),
              CreatorMaterialUITemplates::TapToContinueTerm);
}

// Builds a light panel with dark text, closed by a button of its own. It has no full-screen
// button, so a tap beside the panel does not close it.
void BuildInfo(GameObject& root) {
    auto& screen = StartRoot<CreatorMaterialInfoUIRoot>(root);
    auto& content = Backdrop(root, screen, 0.6F);
    const Vector2 panelSize(900, 900);
    auto& panel = UiFactory::CreateImage(content, "Panel", panelSize, Color(1, 0.98F, 0.94F, 1));
    panel.SetRaycastTarget(true);
    auto& inside = panel.GetTransform();
    // The title is 620 wide and shifted 30 to the left, so it ends at x 280 and stays clear of the
    // close button, which begins at 325.
    Localized(UiFactory::CreateLabel(inside, "Title", 64, Vector2(620, 110), Vector2(-30, 350), Ink),
              CreatorMaterialUITemplates::InfoTitleTerm);
    auto& icon = UiFactory::CreateImage(inside, "Icon", Vector2(200, 200), Color::White());
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(0, 170));
    icon.SetPreserveAspect(true);
    // Without a catalog the icon keeps its place but gets no sprite.
    if (const auto catalog = ResourceCatalog()) {
        icon.SetSprite(catalog->Resolve("CUR_ToolBoxPiece"));
    }
    auto& text = UiFactory::CreateLabel(inside, "Text", 44, Vector2(780, 420), Vector2(0, -170), Ink);
    text.SetHorizontalOverflow(Platform::Ui::HorizontalWrapMode::Wrap);
    Localized(text, CreatorMaterialUITemplates::InfoTextTerm);
    auto& close = UiFactory::CreateButton(inside, "CloseButton", "", Vector2(110, 110));
    // Half the panel less 70 puts the centre at 380, 380. The button is 110 wide, so its edge
    // reaches 435 and leaves 15 to the panel's edge at 450.
    close.GetRectTransform()->SetAnchoredPosition(Vector2(panelSize.x / 2 - 70, panelSize.y / 2 - 70));
    if (auto* image = close.GetComponent<Platform::Ui::Image>()) {
        image->SetSprite(Platform::Ui::Sprite::Create("Icons/Close"));
        image->SetColor(Color::White());
    }
    screen.CloseButton = &close;
}

// Lays out every line the result can have; the screen's Init then hides those that do not apply.
// The lines have fixed places 90 apart and do not move up, so an upgrade that only speeds up
// recharging shows its line at -200 with the space above it empty.
void BuildUpgrade(GameObject& root) {
    auto& screen = StartRoot<CreatorMaterialUpgradeUIRoot>(root);
    auto& content = Backdrop(root, screen, 0.7F);
    screen.FullScreenButton = &FullScreenButton(content);
    Localized(Caption(content, "Title", 72, Vector2(960, 120), Vector2(0, 620)),
              CreatorMaterialUITemplates::UpgradeTitleTerm);
    auto& image = UiFactory::CreateImage(content, "CreatorImage", Vector2(320, 320), Color::White());
    image.GetRectTransform()->SetAnchoredPosition(Vector2(0, 340));
    image.SetPreserveAspect(true);
    // The picture lets taps through, so touching it still counts as a tap on the full-screen
    // button.
    image.SetRaycastTarget(false);
    screen.CreatorImage = &image;
    // Has no term, because Init writes the item's name from the handle into it.
    screen.ItemNameText = &Caption(content, "ItemNameText", 60, Vector2(960, 100), Vector2(0, 120));
    screen.MaxCapacityText =
        &Localized(Caption(content, "MaxCapacityText", 46, Vector2(960, 80), Vector2(0, -20)),
                   CreatorMaterialUITemplates::MaxCapacityTerm);
    screen.HigherLevelItemsText =
        &Localized(Caption(content, "HigherLevelItemsText", 46, Vector2(960, 80), Vector2(0, -110)),
                   CreatorMaterialUITemplates::HigherLevelItemsTerm);
    screen.FasterRechargeText =
        &Localized(Caption(content, "FasterRechargeText", 46, Vector2(960, 80), Vector2(0, -200)),
                   CreatorMaterialUITemplates::FasterRechargeTerm);
    Localized(Caption(content, "TapToContinueText", 48, Vector2(900, 80), Vector2(0, -380)),
              CreatorMaterialUITemplates::TapToContinueTerm);
}

// Puts the conversation in the lower half and the hint and the bar's container above it. The
// container is built empty: the board's own bar is moved into it when the conversation asks for
// that step.
void BuildUpgradeTutorial(GameObject& root) {
    auto& screen = StartRoot<CreatorMaterialUpgradeTutorialUIRoot>(root);
    auto& content = Backdrop(root, screen, 0.5F);
    screen.FullScreenButton = &FullScreenButton(content);
    screen.TapToContinueText =
        &Localized(Caption(content, "TapToContinueText", 48, Vector2(900, 80), Vector2(0, 560)),
                   CreatorMaterialUITemplates::TapToContinueTerm);
    // Pivoted like the board's bar holder, so the borrowed bar keeps its local layout and stands centred.
    auto& container = UiFactory::CreateRect(content, "ItemInfoContainer", InfoBarSize);
    // The pivot is the lower left corner, so the position is that corner: -820 / 2 gives -410 and
    // 300 - 200 / 2 gives 200. The container's centre then lies at 0, 300.
    container.Set(Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), Vector2(0, 0),
                  Vector2(-InfoBarSize.x / 2, 300 - InfoBarSize.y / 2), InfoBarSize);
    screen.ItemInfoContainer = &container;
    auto& conversation = Conversation::ConversationTemplate::Build(
        content, "Conversation", Conversation::ConversationTemplate::Size::LowerHalf);
    screen.ConversationPresenter = &conversation;
    // The runner sits on the same object as the presenter. If it is missing the reference is null,
    // and the tutorial runs without the step that borrows the bar.
    screen.DialogueCommandRunner = conversation.GetComponent<Conversation::DialogueCommandRunner>();
}

// A template already known under the address is kept, so a second registration changes nothing and
// one registered earlier wins.
void RegisterOne(std::string_view typeName, void (*build)(GameObject&)) {
    const std::string address = Address(typeName);
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, build);
    }
}

}  // namespace

// Has to run before one of these screens is requested by its address. Each type is paired here
// with the builder that creates that same type; a new screen needs its own line.
void CreatorMaterialUITemplates::Register() {
    RegisterOne(CreatorMaterialCollectionUIRoot::TypeName, &BuildCollection);
    RegisterOne(CreatorMaterialCollectionWithoutTargetUIRoot::TypeName, &BuildWithoutTarget);
    RegisterOne(CreatorMaterialInfoUIRoot::TypeName, &BuildInfo);
    RegisterOne(CreatorMaterialUpgradeUIRoot::TypeName, &BuildUpgrade);
    RegisterOne(CreatorMaterialUpgradeTutorialUIRoot::TypeName, &BuildUpgradeTutorial);
}

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
