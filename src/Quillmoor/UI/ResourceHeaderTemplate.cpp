#include "Quillmoor/UI/ResourceHeaderTemplate.h"

#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelPresenter.h"
#include "Quillmoor/PlayerResources/UI/EnergyResourcePresenter.h"
#include "Quillmoor/PlayerResources/UI/GemsResourcePresenter.h"
#include "Quillmoor/PlayerResources/UI/GoldResourcePresenter.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"
#include "Quillmoor/UI/Common/SafeArea/StretchToUnsafeArea.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

const Color Band(0.24F, 0.42F, 0.36F, 1.0F);
const Color Pill(0.12F, 0.22F, 0.19F, 0.85F);
const Color Ink = Color::White();
constexpr float WidgetHeight = 110;
constexpr float MinAmountSize = 20;

// A rounded-looking pill that is the widget's button, with the icon hanging over its left end.
GameObject& Widget(Transform& content, const std::string& name, float width) {
    auto& image = UiFactory::CreateImage(content, name, Vector2(width, WidgetHeight), Pill);
    image.SetRaycastTarget(true);
    image.GetGameObject().AddComponent<Platform::Ui::Button>();
    return image.GetGameObject();
}

Platform::Ui::Image& Icon(Transform& widget, float width, const std::shared_ptr<SpriteCatalog>& catalog,
                          const std::string& code) {
    auto& icon = UiFactory::CreateImage(widget, "Icon", Vector2(96, 96), Color::White(),
                                        catalog ? catalog->Resolve(code) : nullptr);
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(-width / 2 + 40, 0));
    return icon;
}

template <class Button>
SimpleResourcePresenter& ResourceWidget(Transform& content, const std::string& name, const std::string& code,
                                        float width, const std::shared_ptr<SpriteCatalog>& catalog) {
    GameObject& widget = Widget(content, name, width);
    widget.AddComponent<Button>();
    auto& presenter = widget.AddComponent<SimpleResourcePresenter>();
    presenter.ResourceCatalog = catalog;
    presenter.SetResourceIdentifier(code);
    // The amount first: it is the first text of the widget.
    presenter.Amount = &UiFactory::CreateLabel(widget.GetTransform(), "Amount", 52, Vector2(width - 110, 70),
                                               Vector2(36, 0), Ink);
    // One line: a big balance shrinks to fit, seven digits and more.
    presenter.Amount->SetHorizontalOverflow(Platform::Ui::HorizontalWrapMode::Overflow);
    presenter.Amount->SetResizeTextForBestFit(true);
    presenter.Amount->SetResizeTextMinSize(MinAmountSize);
    presenter.Amount->SetResizeTextMaxSize(52);
    presenter.Icon = &Icon(widget.GetTransform(), width, catalog, code);
    return presenter;
}

}  // namespace

ResourceHeaderPresenter& ResourceHeaderTemplate::Build(GameObject& header) {
    // Awake reads the widgets, so it runs once they are all in place.
    const bool wasActive = header.ActiveSelf();
    header.SetActive(false);
    auto& presenter = header.AddComponent<ResourceHeaderPresenter>();
    header.AddComponent<Platform::Ui::Canvas>();
    Transform& root = header.GetTransform();

    auto& band = UiFactory::CreateImage(root, "Backdrop", Vector2(0, 0), Band);
    band.SetRaycastTarget(false);
    band.GetComponent<Platform::Ui::RectTransform>()->Stretch();
    auto& stretch = band.GetGameObject().AddComponent<StretchToUnsafeArea>();
    stretch.Edge = Platform::Ui::RectTransform::Edge::Top;
    stretch.Mode = StretchToUnsafeArea::OperationMode::Manual;
    stretch.PreferredSizeOnAxis = Height;

    auto& contentRect = UiFactory::CreateRect(root, "HeaderContent");
    contentRect.Stretch(0, 0, RightEndWidth, 0);
    auto& row = contentRect.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    Transform& content = contentRect.GetTransform();
    presenter.Content = &content;

    const auto catalog = SpriteCatalog::Load(
        SpriteCatalogInstaller::ResourcePath(SpriteCatalogInstaller::ResourceSpriteCatalog));

    // Level: the badge, a star with the level number on it, the experience above its bar.
    GameObject& level = Widget(content, "Level", 230);
    auto& badge = level.AddComponent<PlayerLevel::StoreLevel::StoreLevelPresenter>();
    auto& star = UiFactory::CreateImage(level.GetTransform(), "Star", Vector2(110, 110), Color::White(),
                                        catalog ? catalog->Resolve("experience") : nullptr);
    star.SetRaycastTarget(false);
    star.GetRectTransform()->SetAnchoredPosition(Vector2(-70, 0));
    presenter.LevelText = &UiFactory::CreateLabel(star.GetGameObject().GetTransform(), "LevelText", 44,
                                                  Vector2(110, 110), Vector2(0, 0), Ink);
    presenter.LevelText->SetOutlineWidth(3);
    presenter.LevelText->SetOutlineColor(Color(0.6F, 0.35F, 0.05F, 1));
    badge.PlayerLevelText = presenter.LevelText.Get();
    auto& experience = UiFactory::CreateLabel(level.GetTransform(), "Experience", 28, Vector2(120, 40),
                                              Vector2(50, 20), Ink);
    experience.SetFontStyle(Platform::Ui::FontStyle::Normal);
    badge.ExperienceParamsManager =
        &experience.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    experience.GetGameObject().AddComponent<Platform::Localization::Localize>(std::string(ExperienceTerm));
    auto& slider = UiFactory::CreateSlider(level.GetTransform(), "ExperienceBar", Vector2(110, 22));
    slider.GetRectTransform()->SetAnchoredPosition(Vector2(50, -20));
    slider.SetInteractable(false);
    // A bar to read, not to drag.
    if (auto* handle = slider.GetTransform().Find("Handle Slide Area")) {
        handle->GetGameObject().SetActive(false);
    }
    presenter.LevelProgressSlider = &slider;
    badge.ExperienceSlider = &slider;
    presenter.LevelRoot = &level.GetTransform();

    auto& energy =
        ResourceWidget<PlayerResources::EnergyResourcePresenter>(content, "Energy", "EN", 250, catalog);
    Transform& energyRoot = energy.GetTransform();
    presenter.EnergyRoot = &energyRoot;
    presenter.EnergyText = energy.Amount.Get();
    presenter.EnergyText->GetRectTransform()->SetAnchoredPosition(Vector2(36, 14));
    presenter.EnergyTimerText =
        &UiFactory::CreateLabel(energyRoot, "Timer", 30, Vector2(150, 40), Vector2(36, -32), Ink);
    presenter.EnergyTimerText->SetFontStyle(Platform::Ui::FontStyle::Normal);
    auto& infinite =
        UiFactory::CreateLabel(energyRoot, "Infinite", 64, Vector2(150, 70), Vector2(36, 12), Ink);
    infinite.SetText("\xE2\x88\x9E");
    infinite.GetGameObject().SetActive(false);
    presenter.EnergyInfinite = &infinite.GetGameObject();
    // A white disc behind the bolt, tinted through the colours while energy is unlimited.
    auto& disc = UiFactory::CreateImage(energyRoot, "Background", Vector2(112, 112), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/Disc"));
    disc.SetRaycastTarget(false);
    disc.GetRectTransform()->SetAnchoredPosition(energy.Icon->GetRectTransform()->AnchoredPosition());
    disc.GetTransform().SetSiblingIndex(energy.Icon->GetTransform().GetSiblingIndex());
    presenter.EnergyBackgroundImage = &disc;

    auto& money =
        ResourceWidget<PlayerResources::GoldResourcePresenter>(content, "Money", "SC", 250, catalog);
    presenter.MoneyRoot = &money.GetTransform();
    presenter.MoneyText = money.Amount.Get();

    auto& gems = ResourceWidget<PlayerResources::GemsResourcePresenter>(content, "Gems", "HC", 220, catalog);
    presenter.GemsRoot = &gems.GetTransform();
    presenter.GemText = gems.Amount.Get();

    header.SetActive(wasActive);
    return presenter;
}

}  // namespace Tarnwick::Quillmoor::UI
