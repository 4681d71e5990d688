/*
 * Builds the activity page's objects in code and stores the references the presenter works with.
 * The parts are created from top to bottom, and the column places them in that order, so moving a
 * block here moves it on screen. The presenter comes back wired to its parts but without
 * controllers; its Init still has to be called.
 */
#include "Quillmoor/Teams/UI/TeamsActivityContentTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectOffset.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineUITemplate.h"
#include "Quillmoor/Teams/UI/TeamsActivityContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveCardTemplate.h"
#include "Quillmoor/UI/Core/TemplateParts.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

const Platform::Ui::Color GiftingColor(0.86F, 0.42F, 0.52F, 1);

// Tells the column how high a part wants to be and what share of spare height it takes; a flexible
// value of 0 keeps it from growing.
Platform::Ui::LayoutElement& Element(Platform::Engine::Component& part, float preferredHeight,
                                     float flexible) {
    auto& element = part.GetGameObject().AddComponent<Platform::Ui::LayoutElement>();
    element.SetPreferredHeight(preferredHeight);
    element.SetFlexibleHeight(flexible);
    return element;
}

}  // namespace

TeamsActivityContentPresenter& TeamsActivityContentTemplate::Build(Transform& page, Vector2 size) {
    auto& activity = page.GetGameObject().AddComponent<TeamsActivityContentPresenter>();
    auto* rect = page.GetGameObject().GetComponent<Platform::Ui::RectTransform>();
    if (rect != nullptr) {
        auto& column = rect->GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
        column.SetSpacing(16);
        column.SetPadding(Platform::Ui::RectOffset{0, 0, 16, 16});
        column.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
        // Widths stay as each part was created, while heights come from the layout elements. With
        // force expand off, spare height goes just to parts that ask for it, which here lets the
        // feed grow and not the button's slot.
        column.SetChildControlWidth(false);
        column.SetChildControlHeight(true);
        column.SetChildForceExpandWidth(false);
        column.SetChildForceExpandHeight(false);
    }

    activity.EnergyWavePresenter = &TeamsEnergyWaveCardTemplate::BuildInto(page);

    auto& container =
        UiFactory::CreateRect(page, "TeamsGiftingButtonContainer", Vector2(size.x, GiftingButtonHeight));
    // The slot is 130 high and the button in it 120, which leaves a little room around the button.
    Element(container, GiftingButtonHeight, 0);
    // The presenter switches this whole slot, not just the button, so the column closes the gap
    // when gifting is off.
    activity.TeamsGiftingButtonContainer = &container.GetGameObject();
    UI::TemplateParts::ButtonLook look;
    look.size = Vector2(640, 120);
    look.color = GiftingColor;
    look.fontSize = 42;
    auto& button =
        UI::TemplateParts::LabelledButton(container.GetGameObject().GetTransform(), "TeamsGiftingButton",
                                          GiftingButtonTerm, Vector2(0, 0), look);
    activity.TeamsGiftingButton = &button;
    auto& icon =
        UiFactory::CreateImage(button.GetGameObject().GetTransform(), "Icon", Vector2(90, 90),
                               Platform::Ui::Color::White(), Platform::Ui::Sprite::Create("Icons/Gift"));
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(-250, 0));
    // Keeps the icon out of pointer hit tests, so a click on it lands on the button beneath.
    icon.SetRaycastTarget(false);
    // The label is found by its child name. If the button has no such child, or it carries no
    // text, the label keeps its default place; otherwise it moves right to make room for the icon
    // on the left.
    if (auto* label = button.GetGameObject().GetTransform().Find("Label")) {
        if (auto* text = label->GetGameObject().GetComponent<Platform::Ui::Text>()) {
            if (auto* labelRect = text->GetRectTransform()) {
                labelRect->SetAnchoredPosition(Vector2(45, 0));
                labelRect->SetSizeDelta(Vector2(520, 110));
            }
        }
    }

    // 640 of the page's height is set aside for the rest: a page 1600 high gives a feed of 960.
    // The page has to be higher than 640 for the result to be positive.
    auto& feed = Timeline::TeamsTimelineUITemplate::Build(page, "Timeline", Vector2(size.x, size.y - 640));
    // The flexible share of 1 lets the feed take up height that the parts above leave free, for
    // instance when the gifting slot is hidden.
    Element(feed, size.y - 640, 1);
    activity.TimelinePresenter = &feed;
    return activity;
}

}  // namespace Tarnwick::Quillmoor::Teams
