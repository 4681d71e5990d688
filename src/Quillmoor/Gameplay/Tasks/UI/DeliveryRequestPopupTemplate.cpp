/*
 * Builds the whole popup in code: a root stretched over its parent, the popup component on it,
 * then background, portrait, speech bubble, requirement tray and reward tray as children. Each
 * part the popup needs later is stored in one of its public references as soon as it exists. Build
 * fills no services and shows no task; it returns the popup ready for Setup and Present.
 */
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopupTemplate.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopup.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

// Lays children out in a centred row. The group sets their width and height but does not stretch
// them to use up spare room, so a few boxes stay together in the middle. The padding is the same
// on all four sides: a tray 200 high with padding 10 leaves 180 for the boxes.
Platform::Ui::HorizontalLayoutGroup& Row(Platform::Ui::RectTransform& rect, int padding) {
    auto& row = rect.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    row.SetSpacing(16);
    row.SetPadding({padding, padding, padding, padding});
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    return row;
}

}  // namespace

DeliveryRequestPopup& DeliveryRequestPopupTemplate::Build(Platform::Engine::Transform& popups) {
    auto* root = Platform::Engine::GameObject::Create(DeliveryRequestPopup::PopupName, &popups);
    // Comes before the children, since the parts below are created under this rectangle.
    auto& rect = root->AddComponent<Platform::Ui::RectTransform>();
    rect.Stretch();
    auto& popup = root->AddComponent<DeliveryRequestPopup>();

    // The whole screen is the tap area.
    auto& background =
        UiFactory::CreateImage(rect, "Background", Vector2(1080, 1920), Color(0.05F, 0.07F, 0.12F, 0.8F));
    // Replaces the fixed 1080 by 1920 size, so the tap area follows the real screen shape.
    background.GetRectTransform()->Stretch();
    popup.Background = &background.GetGameObject();

    auto& portrait = UiFactory::CreateImage(rect, "Portrait", Vector2(300, 300), Color::White());
    portrait.SetPreserveAspect(true);
    // Portrait, bubble and text all give up being raycast targets, so a tap on them is not caught
    // there and can reach the background.
    portrait.SetRaycastTarget(false);
    // The four blocks are placed by fixed vertical offsets. With centred pivots the portrait spans
    // 330 to 630, the bubble -40 to 280, the requirement tray -270 to -70 and the rewards -510 to
    // -330; making one taller means checking its neighbours.
    portrait.GetRectTransform()->SetAnchoredPosition(Vector2(0, 480));
    popup.CharacterImage = &portrait;

    auto& bubble =
        UiFactory::CreateImage(rect, "Bubble", Vector2(920, 320), Color::White(),
                               Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                                            Platform::Ui::SpriteBorder{32, 32, 32, 32}));
    // Sliced drawing keeps the 32 wide borders of the 96 by 96 sprite unstretched, so the corners
    // stay round at 920 by 320.
    bubble.SetType(Platform::Ui::Image::Type::Sliced);
    bubble.SetRaycastTarget(false);
    bubble.GetRectTransform()->SetAnchoredPosition(Vector2(0, 120));
    // Starts empty and leaves a margin of 30 at the sides and 20 above and below inside the
    // bubble.
    auto& request =
        UiFactory::CreateText(*bubble.GetRectTransform(), "RequestText", "", 44, Vector2(860, 280));
    request.SetColor(Color(0.25F, 0.18F, 0.12F, 1));
    request.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    request.SetRaycastTarget(false);
    popup.TextFader = &request.GetGameObject().AddComponent<Conversation::TextFader>();
    popup.RequestText = &request.GetGameObject().AddComponent<Platform::Localization::Localize>();

    auto& wanted = UiFactory::CreateRect(rect, "RequirementTray", Vector2(920, RequirementTrayHeight));
    wanted.SetAnchoredPosition(Vector2(0, -170));
    wanted.GetGameObject().AddComponent<Platform::Ui::LayoutElement>().SetPreferredHeight(
        RequirementTrayHeight);
    Row(wanted, RequirementTrayPadding);
    popup.RequirementTray = &wanted;

    auto& rewards = UiFactory::CreateRect(rect, "RewardTray", Vector2(920, 180));
    rewards.SetAnchoredPosition(Vector2(0, -420));
    // Does not use Row: this group has no padding and is not told to control its children's size.
    auto& rewardRow = rewards.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    rewardRow.SetSpacing(16);
    rewardRow.SetChildForceExpandWidth(false);
    rewardRow.SetChildForceExpandHeight(false);
    rewardRow.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    popup.RewardTray = &rewards;
    return popup;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
