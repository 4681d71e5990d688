/*
 * Builds the object tree of the level-up screen in code and offers that builder under the screen's
 * address. Build puts the director and the LevelUpUIRoot on the root, hangs a dimmer and a content
 * panel below it, and stores pointers to the parts in the screen's fields as it makes them. Sizes
 * and positions come from Layout, texts from localization terms. Register only passes Build on as
 * a function pointer and builds nothing itself.
 */
#include "Quillmoor/PlayerLevel/LevelUpUITemplate.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/PlayerLevel/LevelUpUIRoot.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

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
// The panel reaches 500 above and below its centre. With centred pivots the title, 110 high at
// 400, ends at 455, and the tap hint, 70 high at -400, ends at -435, so both stay inside.
constexpr Vector2 PanelSize(900, 1000);
constexpr Vector2 TitleAt(0, 400);
constexpr Vector2 TitleSize(820, 110);
constexpr Vector2 LevelAt(0, 170);
constexpr Parts::LevelBadgeLook Badge{300, 110, Vector2(280, 160), 6};
constexpr Vector2 OldLevelAt(-300, 170);
constexpr Vector2 OldLevelSize(200, 80);
constexpr Vector2 RewardsAt(0, -130);
constexpr Vector2 RewardsSize(820, 220);
// Four icons of 180 with three gaps of 30 take 810 of the tray's 820; a fifth would need 1020.
constexpr float RewardsSpacing = 30;
constexpr Vector2 RewardIconSize(180, 180);
constexpr Vector2 TapToContinueAt(0, -400);
constexpr Vector2 TapToContinueSize(820, 70);
}  // namespace Layout

}  // namespace

void LevelUpUITemplate::Build(Platform::Engine::GameObject& root) {
    root.SetName(std::string(LevelUpUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& director = root.AddComponent<Platform::Ui::PlayableDirector>();
    auto& screen = root.AddComponent<LevelUpUIRoot>();
    screen.TimelinePlayer = &director;
    // The timeline gets a name and a length here, ShowSeconds, and no tracks.
    screen.ShowTimeline = Platform::Ui::TimelineAsset::Create("LevelUpShow", ShowSeconds);

    screen.SetBackground(&Parts::Dimmer(root.GetTransform(), 0.75F));

    auto& panel =
        UiFactory::CreateImage(root.GetTransform(), "Content", Layout::PanelSize, Color(1, 0.98F, 0.94F, 1));
    // The panel takes no pointer hits, so a tap on it is not stopped here.
    panel.SetRaycastTarget(false);
    // The group sits on the panel, so fading it reaches the title, levels and rewards but not the
    // dimmer, which hangs from the root.
    screen.SetContent(&panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    Transform& content = panel.GetTransform();

    // The label is made without a text of its own; the term attached to it names the one to show.
    Platform::Localization::Localize::AttachTo(
        UiFactory::CreateLabel(content, "Title", 72, Layout::TitleSize, Layout::TitleAt, Ink), TitleTerm);
    screen.LevelText = &Parts::LevelBadge(content, Layout::LevelAt, Layout::Badge);
    screen.OldLevelText = &UiFactory::CreateLabel(content, "OldLevelText", 56, Layout::OldLevelSize,
                                                  Layout::OldLevelAt, Color(0.55F, 0.5F, 0.45F, 1));
    // The new level draws over the old one.
    screen.OldLevelText->GetTransform().SetSiblingIndex(screen.LevelText->GetTransform().GetSiblingIndex());

    auto& tray = UiFactory::CreateRect(content, "RewardsTray", Layout::RewardsSize);
    tray.SetAnchoredPosition(Layout::RewardsAt);
    Parts::CenteredRow(tray, Layout::RewardsSpacing);
    auto& rewards = tray.GetGameObject().AddComponent<LevelRewardsView>();
    // The reward icons' template stays outside the tray, so the row holds only the rewards.
    auto& icon = UiFactory::CreateImage(content, "RewardTemplate", Layout::RewardIconSize, Color::White());
    icon.SetRaycastTarget(false);
    // A reward picture that is not square keeps its proportions inside the 180 by 180 icon.
    icon.SetPreserveAspect(true);
    icon.GetGameObject().AddComponent<SimpleItemPresenter>().Icon = &icon;
    // Inactive, so the bare white template does not show among the panel's contents.
    icon.GetGameObject().SetActive(false);
    rewards.Template = &icon.GetGameObject();
    screen.RewardsTray = &rewards;

    Platform::Localization::Localize::AttachTo(
        UiFactory::CreateLabel(content, "TapToContinue", 40, Layout::TapToContinueSize,
                               Layout::TapToContinueAt, Color(0.45F, 0.4F, 0.35F, 1)),
        TapTerm);
}

void LevelUpUITemplate::Register() {
    // An entry already under the address wins, and once the catalog knows the address further
    // calls change nothing.
    if (!Platform::Assets::AssetCatalog::Contains(Address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(Address), &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
