/*
 * Builds the whole thank-you popup in code and hands back its component with the references filled
 * in. Build makes the root and the popup component first, then adds the dimmed background, the box
 * with its contents, the tap hint and the tap area. Small helpers create position markers,
 * pictures and rounded panels. Siblings are drawn in the order they are created, so the sequence
 * of calls in Build is also the layering of the popup. As each part is made, the pointer the popup
 * needs later is stored in one of its fields.
 */
#include "Quillmoor/VisualProgression/TaskCompletePopupTemplate.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/VisualProgression/TaskCompletePopup.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;

const Color Ink(0.25F, 0.18F, 0.12F, 1);

// A plain rect with no graphic, so nothing is drawn. What counts is its position, which the popup
// can read as a layout point.
Platform::Ui::RectTransform& Marker(Platform::Ui::RectTransform& parent, const char* name, Vector2 at) {
    auto& marker = UiFactory::CreateRect(parent, name, Vector2(10, 10));
    marker.SetAnchoredPosition(at);
    return marker;
}

Platform::Ui::Image& Picture(Platform::Ui::RectTransform& parent, const char* name, const char* sprite,
                             Vector2 size, Vector2 at) {
    auto& image =
        UiFactory::CreateImage(parent, name, size, Color::White(), Platform::Ui::Sprite::Create(sprite));
    // Sprites of other proportions are fitted inside the given size instead of being squeezed to
    // fill it.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.GetRectTransform()->SetAnchoredPosition(at);
    return image;
}

// A white panel with rounded corners that keep their size however large the panel.
Platform::Ui::Image& RoundedPanel(Platform::Ui::RectTransform& parent, const char* name, Vector2 size,
                                  Color color) {
    // The border takes 32 of the 96 units on each side, which leaves a middle of 96 - 32 - 32 = 32
    // to be stretched.
    auto& image =
        UiFactory::CreateImage(parent, name, size, color,
                               Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                                            Platform::Ui::SpriteBorder{32, 32, 32, 32}));
    // The sprite's border takes effect only in sliced mode. As a simple image the corners would be
    // stretched along with the panel.
    image.SetType(Platform::Ui::Image::Type::Sliced);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

TaskCompletePopup& TaskCompletePopupTemplate::Build(Platform::Engine::Transform& popups) {
    // The object is created under its fixed name and directly below the popup parent, which owns
    // it from then on. The returned reference is a borrowed one.
    auto* root = GameObject::Create(TaskCompletePopup::PopupName, &popups);
    auto& rect = root->AddComponent<Platform::Ui::RectTransform>();
    rect.Stretch();
    auto& popup = root->AddComponent<TaskCompletePopup>();

    // Black at 60 percent opacity, so the screen behind stays visible but dimmed. Stretching then
    // replaces the fixed 1080 by 1920 size with that of the root.
    auto& background = UiFactory::CreateImage(rect, "Background", Vector2(1080, 1920), Color(0, 0, 0, 0.6F));
    background.GetRectTransform()->Stretch();
    background.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();

    auto& boxImage = RoundedPanel(rect, "Box", Vector2(960, 1240), Color::White());
    // The box has a canvas group of its own, apart from the background's, so the two can be faded
    // independently.
    boxImage.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    auto& box = *boxImage.GetRectTransform();
    box.SetAnchoredPosition(Vector2(0, 40));

    // The flying items are put above this first child and below the houses.
    UiFactory::CreateRect(box, "FlightLayer", Vector2(10, 10));
    auto& title = UiFactory::CreateLabel(box, "Title", 72, Vector2(860, 120), Vector2(0, 520), Ink);
    title.SetText("Thank you!");
    Platform::Localization::Localize::AttachTo(title, TitleTerm);
    popup.titleText = &title;

    auto& house1 = Picture(box, "PlayerHouse", PlayerHouseSprite, Vector2(240, 240), Vector2(-280, 300));
    auto& house2 = Picture(box, "CharacterHouse", DefaultHouseSprite, Vector2(240, 240), Vector2(280, 300));
    popup.house1 = house1.GetRectTransform();
    popup.house2 = house2.GetRectTransform();
    // The markers repeat the coordinates of the two houses, so an item going from start to end
    // travels from -280 to 280, which is 560 units to the right at the same height. Move a house
    // and its marker together.
    popup.itemSpawnPos = &Marker(box, "ItemSpawn", Vector2(-280, 300));
    popup.itemEndLocationPos = &Marker(box, "ItemEnd", Vector2(280, 300));
    popup.rewardsPosition = &Marker(box, "RewardsPosition", Vector2(120, -400));

    auto& bottom = UiFactory::CreateRect(box, "BottomContent", Vector2(960, 800));
    // Parts of the lower area are placed relative to this rect, not to the box. The character at
    // (-300, -60), for example, ends up at (-300, -260) in box coordinates.
    bottom.SetAnchoredPosition(Vector2(0, -200));
    popup.BottomContent = &bottom.GetGameObject();
    auto& character = UiFactory::CreateImage(bottom, "Character", Vector2(300, 420), Color::White());
    character.SetPreserveAspect(true);
    character.SetRaycastTarget(false);
    character.GetRectTransform()->SetAnchoredPosition(Vector2(-300, -60));
    popup.characterImage = &character;

    auto& bubble = RoundedPanel(bottom, "SpeechBubble", Vector2(560, 300), Color(0.95F, 0.95F, 0.95F, 1));
    bubble.GetRectTransform()->SetAnchoredPosition(Vector2(150, 120));
    auto& thanks = UiFactory::CreateText(*bubble.GetRectTransform(), "ThanksText", "", 40, Vector2(500, 260));
    thanks.SetColor(Ink);
    thanks.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    thanks.SetRaycastTarget(false);
    // The bubble starts with empty text and a localizer without a term. The popup keeps the
    // localizer rather than the text, so the words can be chosen when it is shown.
    popup.thankText = &thanks.GetGameObject().AddComponent<Platform::Localization::Localize>();
    popup.speechBubble = bubble.GetRectTransform();

    auto& rewards = UiFactory::CreateRect(bottom, "RewardTray", Vector2(560, 200));
    rewards.SetAnchoredPosition(Vector2(150, -200));
    auto& rewardRow = rewards.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    rewardRow.SetSpacing(12);
    // With forced expansion off, rewards keep to the centre with 12 units between them instead of
    // being spread over the full 560.
    rewardRow.SetChildForceExpandWidth(false);
    rewardRow.SetChildForceExpandHeight(false);
    rewardRow.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    popup.rewardTray = &rewards;

    // Shown only by the request variant.
    auto& items = UiFactory::CreateRect(box, "ItemTray", Vector2(860, 200));
    items.SetAnchoredPosition(Vector2(0, 60));
    items.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>().SetChildAlignment(
        Platform::Ui::TextAnchor::MiddleCenter);
    items.GetGameObject().SetActive(false);
    popup.itemTray = &items;

    auto& hint = UiFactory::CreateLabel(rect, "InfoContinueText", 48, Vector2(800, 90), Vector2(0, -700),
                                        Color::White());
    hint.SetText("Tap to continue");
    Platform::Localization::Localize::AttachTo(hint, TapToContinueTerm);
    // The hint is hidden twice, by zero alpha and by being inactive. Showing it takes both steps:
    // activate the object and raise the alpha.
    hint.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>().SetAlpha(0);
    hint.GetGameObject().SetActive(false);
    popup.InfoContinueText = &hint.GetGameObject();

    // Over everything: any tap on the popup is the thank-you tap.
    auto& tapArea = UiFactory::CreateImage(rect, "TapArea", Vector2(1080, 1920), Color(0, 0, 0, 0));
    tapArea.GetRectTransform()->Stretch();
    popup.TapArea = &tapArea.GetGameObject().AddComponent<Platform::Ui::Button>();
    return popup;
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
