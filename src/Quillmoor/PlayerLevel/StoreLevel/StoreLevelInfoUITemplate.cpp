/*
 * Builds the level-info screen in code and registers the builder with the asset catalog under
 * Address. Build puts the root component on the given object, creates the dimmer, the panel and
 * the widgets below it, and stores the widgets in the component's fields, where
 * StoreLevelInfoUIRoot finds them in Init. The title and the rewards heading get their wording
 * from localization terms; the level and experience texts are left for Init to fill.
 */
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelInfoUITemplate.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelInfoUIRoot.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"
#include "Quillmoor/VIP/VIPStatusPresenter.h"

namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
using Quillmoor::UI::TextColors::Ink;
namespace Parts = Quillmoor::UI::TemplateParts;

constexpr int UiLayer = 5;

// Where everything sits, from the panel's centre.
namespace Layout {
// With offsets counted from the centre, a height of 1000 means that y must stay between -500 and
// 500 to remain on the panel, and a width of 900 that x must stay between -450 and 450.
constexpr Vector2 PanelSize(900, 1000);
constexpr Vector2 TitleAt(0, 410);
constexpr Vector2 TitleSize(700, 100);
constexpr Vector2 LevelAt(0, 240);
constexpr Parts::LevelBadgeLook Badge{220, 84, Vector2(220, 130), 5};
constexpr Vector2 ExperienceSliderAt(0, 80);
constexpr Vector2 ExperienceSliderSize(700, 44);
// Places the text just under the bar: centred on their positions, the bar covers 58 to 102 and the
// text -15 to 55.
constexpr Vector2 ExperienceTextAt(0, 20);
constexpr Vector2 ExperienceTextSize(700, 70);
constexpr Vector2 RewardsTitleAt(0, -70);
constexpr Vector2 RewardsTitleSize(800, 60);
constexpr Vector2 RewardsAt(0, -200);
constexpr Vector2 RewardsSize(820, 200);
constexpr float RewardsSpacing = 30;
// At this size and a spacing of 30, four icons need 4 x 170 + 3 x 30 = 770 of the row's 820, while
// five would need 970. Check this sum when changing the size, the spacing or the row.
constexpr Vector2 RewardIconSize(170, 170);
constexpr Vector2 VIPStatusAt(0, -360);
constexpr Vector2 VIPStatusSize(700, 80);
}  // namespace Layout

}  // namespace

void StoreLevelInfoUITemplate::Build(Platform::Engine::GameObject& root) {
    root.SetName(std::string(StoreLevelInfoUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    // Added before the widgets, since the lines below write each one into its fields. A text, bar
    // or reward row that is not assigned stays empty without an error, because the root skips
    // unset references.
    auto& screen = root.AddComponent<StoreLevelInfoUIRoot>();

    screen.SetBackground(&Parts::Dimmer(root.GetTransform(), 0.6F));

    auto& panel =
        UiFactory::CreateImage(root.GetTransform(), "Content", Layout::PanelSize, Color(1, 0.98F, 0.94F, 1));
    // The panel catches taps itself; otherwise a tap on it would reach the dimmer behind and close
    // the screen.
    panel.SetRaycastTarget(true);
    screen.SetContent(&panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    Transform& content = panel.GetTransform();

    Platform::Localization::Localize::AttachTo(
        UiFactory::CreateLabel(content, "Title", 64, Layout::TitleSize, Layout::TitleAt, Ink), TitleTerm);
    screen.LevelText = &Parts::LevelBadge(content, Layout::LevelAt, Layout::Badge);

    auto& slider = UiFactory::CreateSlider(content, "ExperienceSlider", Layout::ExperienceSliderSize);
    slider.GetRectTransform()->SetAnchoredPosition(Layout::ExperienceSliderAt);
    // The bar shows progress and is no control, so dragging is off and its knob is hidden below.
    slider.SetInteractable(false);
    // The knob's area is a child found by name; if there is none of that name, the step is
    // skipped.
    if (auto* handle = slider.GetTransform().Find("Handle Slide Area")) {
        handle->GetGameObject().SetActive(false);
    }
    screen.ExperienceSlider = &slider;
    screen.ExperienceText = &UiFactory::CreateLabel(content, "ExperienceText", 44, Layout::ExperienceTextSize,
                                                    Layout::ExperienceTextAt, Ink);

    Platform::Localization::Localize::AttachTo(
        UiFactory::CreateLabel(content, "RewardsTitle", 40, Layout::RewardsTitleSize, Layout::RewardsTitleAt,
                               Ink),
        RewardsTerm);
    auto& rewards = UiFactory::CreateRect(content, "Rewards", Layout::RewardsSize);
    rewards.SetAnchoredPosition(Layout::RewardsAt);
    Parts::CenteredRow(rewards, Layout::RewardsSpacing);
    // The view sits on the row object itself, so the row's centring and spacing apply to the
    // reward views placed in it.
    auto& view = rewards.GetGameObject().AddComponent<LevelRewardsView>();
    // A tap on an icon opens the item's info, so the icon takes taps.
    auto& icon = UiFactory::CreateImage(content, "RewardTemplate", Layout::RewardIconSize, Color::White());
    icon.SetRaycastTarget(true);
    icon.SetPreserveAspect(true);
    // The root loads each reward through the presenter of its view, so the template has to carry
    // one, with its image already assigned.
    icon.GetGameObject().AddComponent<SimpleItemPresenter>().Icon = &icon;
    // Inactive, because it is the pattern for the reward views and not a reward itself. It hangs
    // under the panel rather than in the row, so it takes no place there.
    icon.GetGameObject().SetActive(false);
    view.Template = &icon.GetGameObject();
    screen.RewardsCollectionView = &view;

    auto& vip = UiFactory::CreateRect(content, "VIPStatus", Layout::VIPStatusSize);
    vip.SetAnchoredPosition(Layout::VIPStatusAt);
    // Built here without services; the root's Init injects them from the handle's container.
    screen.VIPStatusPresenter = &VIP::VIPStatusPresenter::Build(vip);

    screen.CloseButton = &Parts::CornerCloseButton(content, Layout::PanelSize);
}

void StoreLevelInfoUITemplate::Register() {
    // The check lets Register be called more than once: the first registration under this address
    // stays.
    if (!Platform::Assets::AssetCatalog::Contains(Address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(Address), &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel
