/*
 * Builds the selected-item bar in code and hands its parts to an ItemInfo component. Build
 * stretches the bar over the parent, measures it, and places the icon, title, chain button and
 * description from the left. Two helpers then add the right-hand side: the action area with its
 * presenter, and the creator-currency header, upgrade button and tutorial pointer. Later siblings
 * lie over earlier ones, so the order of creation is also the order of layers. The bar, the
 * currency widgets and the pointer are switched off once built, and showing them is left to other
 * code.
 */
#include "Quillmoor/Items/ItemInfoTemplate.h"

#include <algorithm>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Items/ItemInfo.h"
#include "Quillmoor/Items/ItemInfoActionPresenter.h"
#include "Quillmoor/Items/StarLevelPresenter.h"
#include "Quillmoor/PlayerResources/UI/ResourceIconTemplate.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/InfoUpgradeButtonPresenter.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::RectTransform;
using Platform::Ui::TextAnchor;
using Platform::Ui::UiFactory;

constexpr Color kInk{0.23F, 0.17F, 0.12F, 1};
constexpr float kIconSide = 150;
// The icon ends at 18 + 150 = 168, so texts starting here stand 18 clear of it.
constexpr float kTextLeft = 186;
constexpr float kActionWidth = 210;
constexpr float kActionRight = 16;
constexpr float kGap = 12;
// Equal to ItemInfoActionPresenter::TextInset, so a label without an icon has the same margin on
// both sides of the button.
constexpr float kButtonInset = 12;

// Placed from the parent's top left corner.
RectTransform& TopLeft(RectTransform& rect, float left, float top, float width, float height) {
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, left, width);
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, top, height);
    return rect;
}

// Mirror of TopLeft: `right` is the distance from the parent's right edge to the rect's right
// edge, so the element keeps its distance from that side whatever the bar's width.
RectTransform& TopRight(RectTransform& rect, float right, float top, float width, float height) {
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, right, width);
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, top, height);
    return rect;
}

// Starts with an empty text, which the presenters fill later. Raycasts are off so that a label
// does not take presses meant for what lies under it.
Platform::Ui::Text& Label(Transform& parent, const char* name, float size, TextAnchor alignment,
                          Color colour = kInk) {
    auto& text = UiFactory::CreateText(parent, name, "", size);
    text.SetAlignment(alignment);
    text.SetColor(colour);
    text.SetRaycastTarget(false);
    return text;
}

// The picture keeps its proportions inside a square of `side`. Without a sprite name it starts
// empty, as the item icon and the action icons do until a presenter sets them.
Platform::Ui::Image& Picture(Transform& parent, const char* name, float side, const char* sprite = nullptr) {
    auto& image = UiFactory::CreateImage(parent, name, Vector2(side, side), Color::White(),
                                         sprite != nullptr ? Platform::Ui::Sprite::Create(sprite) : nullptr);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// A button of one picture (and no label).
Platform::Ui::Button& PictureButton(Transform& parent, const char* name, float side, const char* sprite) {
    auto& button = UiFactory::CreateButton(parent, name, "", Vector2(side, side));
    // The factory's label is removed at once, so the finished button has no leftover child by that
    // name.
    if (auto* label = button.GetTransform().Find("Label")) {
        Platform::Engine::Object::DestroyImmediate(&label->GetGameObject());
    }
    auto* image = button.GetGameObject().GetComponent<Platform::Ui::Image>();
    image->SetSprite(Platform::Ui::Sprite::Create(sprite));
    image->SetPreserveAspect(true);
    return button;
}

// Builds the header line and the button, and stores each part in the presenter that later fills
// them. It needs `info` only as the target of the button's press.
ItemInfoActionPresenter& BuildActionArea(RectTransform& bar, ItemInfo& info) {
    auto& area = UiFactory::CreateRect(bar, "ItemInfoActionPresenter");
    TopRight(area, kActionRight, 0, kActionWidth, 200);
    auto& actions = area.GetGameObject().AddComponent<ItemInfoActionPresenter>();

    auto& title = UiFactory::CreateRect(area, "ActionTitle");
    TopLeft(title, 0, 14, kActionWidth, 60);
    actions.ActionTitle = &title.GetGameObject();
    auto& titleIcon = Picture(title, "ActionTitleIcon", 48);
    TopLeft(*titleIcon.GetRectTransform(), 0, 6, 48, 48);
    actions.ActionTitleIcon = &titleIcon;
    auto& titleText = Label(title, "ActionTitleText", 32, TextAnchor::MiddleCenter);
    // The text takes what the 48 wide icon leaves of the area: 210 - 48 = 162.
    TopLeft(*titleText.GetRectTransform(), 48, 0, kActionWidth - 48, 60);
    titleText.SetFontStyle(Platform::Ui::FontStyle::Bold);
    actions.ActionTitleText = &titleText;

    auto& button = UiFactory::CreateButton(area, "ActionButton", "", Vector2(kActionWidth - 20, 96));
    // The button is 190 wide and starts at 10, which centres it in the 210 wide area. It runs from
    // 92 to 188, below the header that ends at 74.
    TopLeft(*button.GetGameObject().GetComponent<RectTransform>(), 10, 92, kActionWidth - 20, 96);
    if (auto* label = button.GetTransform().Find("Label")) {
        Platform::Engine::Object::DestroyImmediate(&label->GetGameObject());
    }
    // This is the button's own image. The presenter later changes its sprite only, so the green
    // set here stays.
    auto* background = button.GetGameObject().GetComponent<Platform::Ui::Image>();
    background->SetColor(Color(0.36F, 0.7F, 0.32F, 1));
    actions.ButtonBackground = background;
    actions.ActionButton = &button;
    auto& buttonIcon = Picture(button.GetTransform(), "ActionButtonIcon", 56);
    // Centred in height: 20 above and 20 below the 56 high icon make up the button's 96. Its right
    // end, 16 + 56 = 72, is where the label starts.
    TopLeft(*buttonIcon.GetRectTransform(), 16, 20, 56, 56);
    actions.ActionButtonIcon = &buttonIcon;
    auto& buttonText =
        Label(button.GetTransform(), "ActionButtonText", 40, TextAnchor::MiddleCenter, Color::White());
    // Across the button, right of the icon while one shows; one line that shrinks to fit.
    buttonText.GetRectTransform()->Stretch(ItemInfoActionPresenter::TextBesideIcon, 0, kButtonInset, 0);
    buttonText.SetHorizontalOverflow(Platform::Ui::HorizontalWrapMode::Overflow);
    buttonText.SetResizeTextForBestFit(true);
    buttonText.SetResizeTextMinSize(20);
    buttonText.SetResizeTextMaxSize(40);
    buttonText.SetFontStyle(Platform::Ui::FontStyle::Bold);
    buttonText.SetOutlineWidth(2);
    buttonText.SetOutlineColor(Color(0.15F, 0.3F, 0.12F, 1));
    actions.ActionButtonText = &buttonText;
    // The press runs the bar's action; in the scene, not in the presenter.
    Platform::Engine::ObjectRef<ItemInfo> owner(&info);
    // The bar is looked up through the reference at each press, and a press does nothing once that
    // yields null.
    button.OnClick().AddListener([owner] {
        if (auto* shown = owner.Get()) {
            shown->ActionButtonInvoke();
        }
    });
    return actions;
}

// Adds the parts that stand in for or lie over the normal action area. All three are hidden after
// they have been built and stored in `info`.
void BuildCreatorHeader(RectTransform& bar, ItemInfo& info) {
    const auto catalog = UI::SpriteCatalog::Load(
        UI::SpriteCatalogInstaller::ResourcePath(UI::SpriteCatalogInstaller::ResourceSpriteCatalog));
    // The header widget is its own button: hidden with it.
    auto& header =
        PlayerResources::ResourceIconTemplate::Build(bar, "CreatorCurrency", catalog, Vector2(56, 56));
    // From the bar's right edge the header covers 250 to 306, which leaves 24 to the action area
    // ending at 226.
    TopRight(*header.GetGameObject().GetComponent<RectTransform>(), kActionWidth + 40, 18, 56, 56);
    // The button added next needs a graphic that can be hit, so the image must accept raycasts.
    header.GetGameObject().GetComponent<Platform::Ui::Image>()->SetRaycastTarget(true);
    info.creatorCurrencyTitleButton = &header.GetGameObject().AddComponent<Platform::Ui::Button>();
    info.creatorCurrencyResourcePresenter = &header;
    header.GetGameObject().SetActive(false);

    auto& upgrade =
        UiFactory::CreateButton(bar, "CreatorCurrencyUpgradeButton", "", Vector2(kActionWidth - 20, 96));
    // Inset 26 is the action area's 16 plus the button's 10, so this button covers the action
    // button's place, only 4 higher. The two are meant to be shown in turn, not together.
    TopRight(*upgrade.GetGameObject().GetComponent<RectTransform>(), 26, 88, kActionWidth - 20, 96);
    upgrade.GetGameObject().GetComponent<Platform::Ui::Image>()->SetColor(Color(0.95F, 0.62F, 0.2F, 1));
    if (auto* label = upgrade.GetTransform().Find("Label")) {
        Platform::Engine::Object::DestroyImmediate(&label->GetGameObject());
    }
    info.creatorCurrencyUpgradeButton = &upgrade;
    auto& upgradePresenter = upgrade.GetGameObject().AddComponent<UI::InfoUpgradeButtonPresenter>();
    auto& cost = PlayerResources::ResourceIconTemplate::Build(upgrade.GetTransform(), "Cost", catalog,
                                                              Vector2(48, 48));
    cost.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(-70, 12));
    upgradePresenter.creatorCurrencyResourcePresenter = &cost;
    auto& slider =
        UiFactory::CreateSlider(upgrade.GetTransform(), "Progress", Vector2(kActionWidth - 60, 22));
    slider.GetRectTransform()->SetAnchoredPosition(Vector2(0, -30));
    // The slider only displays progress; it must not react to dragging on top of the button.
    slider.SetInteractable(false);
    upgradePresenter.buttonSlider = &slider;
    info.UpgradeButtonPresenter = &upgradePresenter;
    upgrade.GetGameObject().SetActive(false);

    // Built last, so it lies over both buttons. As a Picture it ignores raycasts, and presses
    // reach the button below it.
    auto& pointer = Picture(bar, "ActionButtonTutorialPointer", 90, "Board/TapHint");
    TopRight(*pointer.GetRectTransform(), 40, 110, 90, 90);
    info.ActionButtonTutorialPointer = &pointer;
    pointer.GetGameObject().SetActive(false);
}

}  // namespace

// The bar must be stretched before its width is read, because the text widths are worked out from
// it. They are computed once here, so a later change of the parent's size does not alter them.
ItemInfo& ItemInfoTemplate::Build(Transform& parent) {
    auto& bar = UiFactory::CreateRect(parent, "ItemInfo");
    bar.Stretch();
    // Between the icon and the action area.
    const float textWidth = std::max(200.0F, bar.GetRect().width - kTextLeft - kActionWidth - 36);
    auto& backdrop = bar.GetGameObject().AddComponent<Platform::Ui::Image>();
    backdrop.SetColor(Color(1, 0.97F, 0.9F, 0.96F));
    auto& info = bar.GetGameObject().AddComponent<ItemInfo>();

    auto& icon = Picture(bar, "ItemIcon", kIconSide);
    TopLeft(*icon.GetRectTransform(), 18, 25, kIconSide, kIconSide);
    info.ItemIcon = &icon;
    // The badge is a child of the icon and moves with it. Its rect has zero anchors, pivot and
    // position and a size of 54, which pins it to the icon's corner at the origin.
    auto& star = StarLevelPresenter::Create(icon.GetTransform(), 54);
    star.GetComponent<RectTransform>()->Set(Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(0, 0),
                                            Vector2(54, 54));
    info.StarLevel = &star;

    // The title runs up to the action area: one line, smaller for a long name.
    const float titleWidth = bar.GetRect().width - kTextLeft - kActionRight - kActionWidth - kGap;
    // In a bar 1000 wide the title gets 1000 - 186 - 16 - 210 - 12 = 576 and ends at 762, 12
    // before the action area at 774. In a narrow bar the floor of 200 holds, even if the title
    // then reaches under the action area.
    auto& title = Label(bar, "Title", 42, TextAnchor::MiddleLeft);
    TopLeft(*title.GetRectTransform(), kTextLeft, 14, std::max(200.0F, titleWidth), 60);
    title.SetFontStyle(Platform::Ui::FontStyle::Bold);
    title.SetHorizontalOverflow(Platform::Ui::HorizontalWrapMode::Overflow);
    title.SetResizeTextForBestFit(true);
    title.SetResizeTextMinSize(20);
    title.SetResizeTextMaxSize(42);
    info.titleText = &title;

    // On the icon's top right corner, clear of the title however long it is.
    constexpr float chainSide = 60;
    auto& chain = PictureButton(bar, "ItemChainInfoButton", chainSide, "Icons/Info");
    // The left edge is 186 - 12 - 60 + 10 = 124, so the button spans 124 to 184 and stops 2 short
    // of the title. It is created after the icon and so lies over its corner.
    TopLeft(*chain.GetGameObject().GetComponent<RectTransform>(), kTextLeft - kGap - chainSide + 10, 8,
            chainSide, chainSide);
    info.ItemChainInfoButton = &chain;

    auto& description = Label(bar, "Description", 29, TextAnchor::UpperLeft, Color(0.35F, 0.28F, 0.22F, 1));
    TopLeft(*description.GetRectTransform(), kTextLeft, 78, textWidth, 112);
    description.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    // The bar receives the Localize component here, whereas for the title it receives the text
    // itself: the description is driven by a localization term.
    info.descriptionText = &description.GetGameObject().AddComponent<Platform::Localization::Localize>();

    info.itemInfoActionPresenter = &BuildActionArea(bar, info);
    BuildCreatorHeader(bar, info);
    // Hidden last, after all sizes have been read from the active bar.
    bar.GetGameObject().SetActive(false);
    return info;
}

}  // namespace Tarnwick::Quillmoor::Items
