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
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelInfoUIRoot.h"
#include "Quillmoor/UI/Core/TextColors.h"
#include "Quillmoor/VIP/VIPStatusPresenter.h"

namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
using Quillmoor::UI::TextColors::Ink;

constexpr int UiLayer = 5;

}  // namespace

void StoreLevelInfoUITemplate::Build(Platform::Engine::GameObject& root) {
    root.SetName(std::string(StoreLevelInfoUIRoot::TypeName));
    root.SetLayer(UiLayer);
    root.AddComponent<Platform::Ui::RectTransform>();
    auto& screen = root.AddComponent<StoreLevelInfoUIRoot>();

    auto& dimmer =
        UiFactory::CreateImage(root.GetTransform(), "Background", Vector2(1080, 1920), Color(0, 0, 0, 0.6F));
    dimmer.SetRaycastTarget(true);
    dimmer.GetRectTransform()->Stretch();
    screen.SetBackground(&dimmer.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());

    const Vector2 panelSize(900, 1000);
    auto& panel =
        UiFactory::CreateImage(root.GetTransform(), "Content", panelSize, Color(1, 0.98F, 0.94F, 1));
    panel.SetRaycastTarget(true);
    screen.SetContent(&panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>());
    Transform& content = panel.GetTransform();

    Platform::Localization::Localize::AttachTo(
        UiFactory::CreateLabel(content, "Title", 64, Vector2(700, 100), Vector2(0, 410), Ink), TitleTerm);
    auto& star = UiFactory::CreateImage(content, "Star", Vector2(220, 220), Color::White(),
                                        Platform::Ui::Sprite::Create("Resources/Experience"));
    star.SetRaycastTarget(false);
    star.GetRectTransform()->SetAnchoredPosition(Vector2(0, 240));
    screen.LevelText =
        &UiFactory::CreateLabel(content, "LevelText", 84, Vector2(220, 130), Vector2(0, 240), Ink);
    screen.LevelText->SetColor(Color::White());
    screen.LevelText->SetOutlineWidth(5);
    screen.LevelText->SetOutlineColor(Color(0.6F, 0.35F, 0.05F, 1));

    auto& slider = UiFactory::CreateSlider(content, "ExperienceSlider", Vector2(700, 44));
    slider.GetRectTransform()->SetAnchoredPosition(Vector2(0, 80));
    slider.SetInteractable(false);
    if (auto* handle = slider.GetTransform().Find("Handle Slide Area")) {
        handle->GetGameObject().SetActive(false);
    }
    screen.ExperienceSlider = &slider;
    screen.ExperienceText =
        &UiFactory::CreateLabel(content, "ExperienceText", 44, Vector2(700, 70), Vector2(0, 20), Ink);

    Platform::Localization::Localize::AttachTo(
        UiFactory::CreateLabel(content, "RewardsTitle", 40, Vector2(800, 60), Vector2(0, -70), Ink),
        RewardsTerm);
    auto& rewards = UiFactory::CreateRect(content, "Rewards", Vector2(820, 200));
    rewards.SetAnchoredPosition(Vector2(0, -200));
    auto& row = rewards.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    row.SetSpacing(30);
    row.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& view = rewards.GetGameObject().AddComponent<LevelRewardsView>();
    // A tap on an icon opens the item's info, so the icon takes taps.
    auto& icon = UiFactory::CreateImage(content, "RewardTemplate", Vector2(170, 170), Color::White());
    icon.SetRaycastTarget(true);
    icon.SetPreserveAspect(true);
    icon.GetGameObject().AddComponent<SimpleItemPresenter>().Icon = &icon;
    icon.GetGameObject().SetActive(false);
    view.Template = &icon.GetGameObject();
    screen.RewardsCollectionView = &view;

    auto& vip = UiFactory::CreateRect(content, "VIPStatus", Vector2(700, 80));
    vip.SetAnchoredPosition(Vector2(0, -360));
    screen.VIPStatusPresenter = &vip.GetGameObject().AddComponent<VIP::VIPStatusPresenter>();

    auto& close = UiFactory::CreateButton(content, "CloseButton", "", Vector2(110, 110));
    close.GetRectTransform()->SetAnchoredPosition(Vector2(panelSize.x / 2 - 70, panelSize.y / 2 - 70));
    if (auto* image = close.GetComponent<Platform::Ui::Image>()) {
        image->SetSprite(Platform::Ui::Sprite::Create("Icons/Close"));
        image->SetColor(Color::White());
    }
    screen.CloseButton = &close;
}

void StoreLevelInfoUITemplate::Register() {
    if (!Platform::Assets::AssetCatalog::Contains(Address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(std::string(Address), &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel
