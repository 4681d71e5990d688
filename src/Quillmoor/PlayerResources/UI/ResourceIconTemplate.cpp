/*
 * Builds an icon image with an amount text as its child and wires both into a
 * SimpleResourcePresenter on the icon's object. All measures of the text derive from the requested
 * size, so the widget keeps its proportions at other sizes. The result is active but has no sprite
 * or number from here; those come with the presenter's LoadResource.
 */
#include "Quillmoor/PlayerResources/UI/ResourceIconTemplate.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"

namespace Tarnwick::Quillmoor::PlayerResources {

SimpleResourcePresenter& ResourceIconTemplate::Build(Platform::Engine::Transform& parent,
                                                     const std::string& name,
                                                     std::shared_ptr<UI::SpriteCatalog> catalog,
                                                     Platform::Engine::Vector2 size) {
    using Platform::Engine::Vector2;
    auto& icon = Platform::Ui::UiFactory::CreateImage(parent, name, size, Platform::Ui::Color::White());
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    // At the default 96 by 96 this asks for a font size of 38.4 and a box of 153.6 by 48, wider
    // than the icon so that longer numbers have room.
    auto& amount = Platform::Ui::UiFactory::CreateText(icon.GetTransform(), "Amount", "", size.y * 0.4F,
                                                       Vector2(size.x * 1.6F, size.y * 0.5F));
    amount.SetFontStyle(Platform::Ui::FontStyle::Bold);
    amount.SetColor(Platform::Ui::Color::White());
    amount.SetOutlineWidth(3);
    amount.SetOutlineColor(Platform::Ui::Color(0.2F, 0.14F, 0.1F, 1));
    amount.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    amount.SetRaycastTarget(false);
    // For a height of 96 the offset is -43.2, just short of the icon's lower edge at -48 from its
    // centre, so the number overlaps that edge.
    amount.GetRectTransform()->SetAnchoredPosition(Vector2(0, -size.y * 0.45F));
    auto& presenter = icon.GetGameObject().AddComponent<SimpleResourcePresenter>();
    // Needed before the first LoadResource, which leaves the icon's sprite alone while no catalog
    // is set.
    presenter.ResourceCatalog = std::move(catalog);
    presenter.Icon = &icon;
    presenter.Amount = &amount;
    return presenter;
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
