#include "Quillmoor/PlayerLevel/LevelUpUITemplate.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/PlayerLevel/LevelUpUIRoot.h"
#include "Quillmoor/UI/Core/TextColors.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
using Quillmoor::UI::TextColors::Ink;

constexpr int UiLayer = 5;

}  // namespace

void LevelUpUITemplate::Build(Platform::Engine::GameObject& root) {
    root.SetName(std::string(LevelUpUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& director = root.AddComponent<Platform::Ui::PlayableDirector>();
    auto& screen = root.AddComponent<LevelUpUIRoot>();
    screen.TimelinePlayer = &director;
    screen.ShowTimeline = Platform::Ui::TimelineAsset::Create("LevelUpShow", ShowSeconds);

    auto& dimmer =
        UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920), Color(0, 0, 0, 0.75F));
    dimmer.SetRaycastTarget(true);
    dimmer.GetRectTransform()->Stretch();
    screen.SetBackground(&dimmer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());

    auto& panel =
        UiFactory::CreateImage(root.GetTransform(), "Content", Vector2(900, 1000), Color(1, 0.98F, 0.94F, 1));
    panel.SetRaycastTarget(false);
    screen.SetContent(&panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    Transform& content = panel.GetTransform();

    Platform::Localization::Localize::AttachTo(
        UiFactory::CreateLabel(content, "Title", 72, Vector2(820, 110), Vector2(0, 400), Ink), TitleTerm);
    auto& star = UiFactory::CreateImage(content, "Star", Vector2(300, 300), Color::White(),
                                        Platform::Ui::Sprite::Create("Resources/Experience"));
    star.SetRaycastTarget(false);
    star.GetRectTransform()->SetAnchoredPosition(Vector2(0, 170));
    screen.OldLevelText = &UiFactory::CreateLabel(content, "OldLevelText", 56, Vector2(200, 80),
                                                  Vector2(-300, 170), Color(0.55F, 0.5F, 0.45F, 1));
    screen.LevelText = &UiFactory::CreateLabel(content, "LevelText", 110, Vector2(280, 160), Vector2(0, 170),
                                               Color::White());
    screen.LevelText->SetOutlineWidth(6);
    screen.LevelText->SetOutlineColor(Color(0.6F, 0.35F, 0.05F, 1));

    auto& tray = UiFactory::CreateRect(content, "RewardsTray", Vector2(820, 220));
    tray.SetAnchoredPosition(Vector2(0, -130));
    auto& row = tray.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    row.SetSpacing(30);
    row.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& rewards = tray.GetGameObject().AddComponent<LevelRewardsView>();
    // The reward icons' template stays outside the tray, so the row holds only the rewards.
    auto& icon = UiFactory::CreateImage(content, "RewardTemplate", Vector2(180, 180), Color::White());
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    icon.GetGameObject().AddComponent<SimpleItemPresenter>().Icon = &icon;
    icon.GetGameObject().SetActive(false);
    rewards.Template = &icon.GetGameObject();
    screen.RewardsTray = &rewards;

    Platform::Localization::Localize::AttachTo(
        UiFactory::CreateLabel(content, "TapToContinue", 40, Vector2(820, 70), Vector2(0, -400),
                               Color(0.45F, 0.4F, 0.35F, 1)),
        TapTerm);
}

void LevelUpUITemplate::Register() {
    if (!Platform::Assets::AssetCatalog::Contains(Address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(Address), &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
