/*
 * Assembles the main screen's bottom button row in code: rectangles, images, captions and
 * notification dots, together with the presenters that drive them. Build creates a sleeping bar,
 * lets the builders above it add their buttons, and keeps references to the resulting presenters
 * in one NavigationBarPresenter. The small helpers turn slot numbers into positions and make the
 * recurring pieces, so a change to one of them moves or restyles several buttons at once. What
 * shows later is up to the presenters; here pieces are merely given a starting state, often
 * hidden. The bar is woken last, once the references are in place.
 */
#include "Quillmoor/UI/NavigationBarTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonTemplate.h"
#include "Quillmoor/Gifts/GiftHolderPresenter.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowElementIdentifier.h"
#include "Quillmoor/Shop/UI/ShopButtonPresenter.h"
#include "Quillmoor/Shop/UI/ShopNotificationPresenter.h"
#include "Quillmoor/Social/SocialButtonPresenter.h"
#include "Quillmoor/UI/Common/NotificationPresenter.h"
#include "Quillmoor/UI/Common/NotificationWithCountPresenter.h"
#include "Quillmoor/UI/Common/SafeArea/ScreenSafeAreaFitter.h"
#include "Quillmoor/UI/EventButtonPresenter.h"
#include "Quillmoor/UI/NavigationBarPresenter.h"
#include "Quillmoor/UI/ShopAndPlayButtonPresenter.h"
#include "Quillmoor/UI/SocialFoldoutPresenter.h"
#include "Quillmoor/UI/TeamsButtonPresenter.h"
#include "Quillmoor/UI/UnlockLevelIconPresenter.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::Image;
using Platform::Ui::Sprite;
using Platform::Ui::UiFactory;

constexpr int kSlots = 5;
// Each slot is 1080 / 5 = 216 units wide, so a 130 unit icon leaves 43 units free on either side.
constexpr float kSlotWidth = 1080.0F / kSlots;
constexpr float kIconSize = NavigationBarTemplate::IconSize;
constexpr float kLabelHeight = 44;
constexpr float kDotSize = 56;
// Icons sit a little above the middle so their labels fit underneath.
constexpr float kIconY = NavigationBarTemplate::Height / 2 + 18;
const Color kInk(0.24F, 0.2F, 0.16F, 1);
const Color kRed(0.898F, 0.224F, 0.208F, 1);

// The slot's centre on the bar's bottom edge, counted from the left.
Vector2 SlotCentre(int slot) {
    // Positions count from the middle of the bar, hence the 540 (half of 1080) taken off: slot 0
    // lands at 0.5 * 216 - 540 = -432, slot 2 at 0 and slot 4 at 432. The height is 200 / 2 + 18 =
    // 118 for each slot.
    return Vector2((static_cast<float>(slot) + 0.5F) * kSlotWidth - 540.0F, kIconY);
}

// Both anchors sit at the parent's bottom centre and the pivot in the rectangle's own middle, so
// the row keeps its spacing and stays centred whatever the parent's width. The parent must
// therefore be the bar itself, not a slot inside it.
void PlaceInSlot(Platform::Ui::RectTransform& rect, int slot, Vector2 size) {
    rect.Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 0.5F), SlotCentre(slot), size);
}

// The result is dereferenced without a check, so the component's object must already carry a
// RectTransform.
Platform::Ui::RectTransform& RectOf(Platform::Engine::Component& component) {
    return *component.GetGameObject().GetComponent<Platform::Ui::RectTransform>();
}

// An icon that is its own button.
Platform::Ui::Button& IconButton(Transform& parent, const char* name, const char* sprite,
                                 float size = kIconSize) {
    auto& icon =
        UiFactory::CreateImage(parent, name, Vector2(size, size), Color::White(), Sprite::Create(sprite));
    auto& button = icon.GetGameObject().AddComponent<Platform::Ui::Button>();
    // The image on the same object is the button's target graphic, so the button's visual feedback
    // applies to the icon itself.
    button.SetTargetGraphic(&icon);
    return button;
}

// The caption under a button, localised by `term`.
void Caption(Transform& button, const char* term) {
    auto& label =
        UiFactory::CreateLabel(button, "Label", 34, Vector2(kSlotWidth, kLabelHeight), Vector2(0, 0), kInk);
    // Anchored to the button's bottom edge with its pivot at the top, the caption hangs downwards
    // from 2 units above that edge. For a 130 unit icon centred at 118 the edge is at 53, so the
    // text runs from 55 down to 11 and stays on the band. It is as wide as the slot, not the icon,
    // which gives longer translations room.
    label.GetRectTransform()->Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 1), Vector2(0, 2),
                                  Vector2(kSlotWidth, kLabelHeight));
    Platform::Localization::Localize::AttachTo(label, term);
}

// A round badge on a button's upper corner, red unless told otherwise. `corner` serves as both
// anchors, so x picks the side: 1 is the right edge, 0 the left.
Image& Dot(Transform& parent, const char* name, Vector2 corner, const Color& color = kRed) {
    auto& dot = UiFactory::CreateImage(parent, name, Vector2(kDotSize, kDotSize), color,
                                       Sprite::Create("UI/Builtin/Circle"));
    // The centre moves 10 units inwards from the chosen side and 10 down. With a radius of 28 the
    // dot still sticks out 18 units past the corner. The downward shift is fixed, so this suits
    // upper corners.
    dot.GetRectTransform()->Set(corner, corner, Vector2(0.5F, 0.5F),
                                Vector2(corner.x > 0.5F ? -10.0F : 10.0F, -10), Vector2(kDotSize, kDotSize));
    // The dot lies over its button and would otherwise catch presses meant for it.
    dot.SetRaycastTarget(false);
    // Hidden until a presenter has something to report. Components added to the dot afterwards
    // also join an inactive object, so they do not wake before their fields are filled.
    dot.GetGameObject().SetActive(false);
    return dot;
}

// A red dot with a number in it. The text is stretched over the dot, so it stays centred if the
// dot's size changes, and the presenter gets the text to write its count into.
NotificationWithCountPresenter& CountDot(Transform& parent, const char* name, Vector2 corner) {
    auto& dot = Dot(parent, name, corner);
    auto& presenter = dot.GetGameObject().AddComponent<NotificationWithCountPresenter>();
    auto& count = UiFactory::CreateText(dot.GetTransform(), "Count", "0", 34, Vector2(kDotSize, kDotSize));
    count.GetRectTransform()->Stretch();
    count.SetColor(Color::White());
    count.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    count.SetRaycastTarget(false);
    presenter.Count = &count;
    return presenter;
}

// Fills slot 0 with two buttons stretched over the same rectangle. They cover each other, so one
// of them should be showing at a time: the shop button is left as built and the play button starts
// hidden.
ShopAndPlayButtonPresenter& BuildShopAndPlay(Transform& bar) {
    auto& slot = UiFactory::CreateRect(bar, "ShopAndPlay");
    PlaceInSlot(slot, 0, Vector2(kIconSize, kIconSize));
    auto& presenter = slot.GetGameObject().AddComponent<ShopAndPlayButtonPresenter>();

    auto& play = IconButton(slot.GetTransform(), "PlayButton", "Icons/Play");
    RectOf(play).Stretch();
    Caption(play.GetTransform(), "Navigation/Board");
    play.GetGameObject().SetActive(false);
    presenter.PlayButton = &play;

    auto& shop = Shop::ShopButtonPresenter::Build(slot.GetTransform());
    RectOf(shop).Stretch();
    presenter.ShopButton = &shop;
    // Looked up rather than created: Shop::ShopButtonPresenter::Build is expected to put this
    // component on the object it returns.
    presenter.ShopNotificationPresenter =
        shop.GetGameObject().GetComponent<Shop::ShopNotificationPresenter>();
    return presenter;
}

// The events button carries its own presenter and four extras: the locked cover, two count dots
// and a sparkle. They are children of the button, so they move and hide with it.
EventButtonPresenter& BuildEventButton(Transform& bar) {
    auto& button = IconButton(bar, "EventButton", "Icons/Events");
    PlaceInSlot(RectOf(button), 1, Vector2(kIconSize, kIconSize));
    Caption(button.GetTransform(), "Navigation/Events");
    auto& presenter = button.GetGameObject().AddComponent<EventButtonPresenter>();
    presenter.Button = &button;

    // Grey over the icon with the lock and the level that opens it.
    auto& locked =
        UiFactory::CreateImage(button.GetTransform(), "Locked", Vector2(0, 0), Color(0.5F, 0.5F, 0.5F, 0.6F),
                               Sprite::Create("UI/Builtin/Rounded"));
    locked.GetRectTransform()->Stretch();
    // The cover stretches over the whole icon, so it must let presses through for the button to
    // receive them while locked.
    locked.SetRaycastTarget(false);
    auto& lock = UiFactory::CreateImage(locked.GetTransform(), "Lock", Vector2(64, 64), Color::White(),
                                        Sprite::Create("Icons/Lock"));
    lock.GetRectTransform()->Set(Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F), Vector2(0.5F, 0.5F),
                                 Vector2(0, 18), Vector2(64, 64));
    lock.SetRaycastTarget(false);
    auto& level = UiFactory::CreateLabel(locked.GetTransform(), "UnlockLevelText", 40, Vector2(kIconSize, 48),
                                         Vector2(0, -34), Color::White());
    // A starting text, so that the cover never shows an empty level before the presenter writes to
    // it.
    level.SetText(std::to_string(EventButtonPresenter::DefaultUnlockLevel));
    presenter.LockedSceneObject = &locked.GetGameObject();
    presenter.UnlockLevelText = &level;

    // The two counts use opposite upper corners, daily tasks on the right and events on the left,
    // so both can show together.
    presenter.DailyTaskNotificationCountPresenter =
        &CountDot(button.GetTransform(), "DailyCount", Vector2(1, 1));
    presenter.EventNotificationCountPresenter = &CountDot(button.GetTransform(), "EventCount", Vector2(0, 1));
    auto& sparkle = UiFactory::CreateImage(button.GetTransform(), "NewThings", Vector2(64, 64),
                                           Color::White(), Sprite::Create("Icons/Sparkle"));
    // Centred 30 units above the lower right corner, the 64 unit sparkle reaches up to 62. The dot
    // above it begins at 130 - 10 - 28 = 92, so the two do not overlap.
    sparkle.GetRectTransform()->Set(Vector2(1, 0), Vector2(1, 0), Vector2(0.5F, 0.5F), Vector2(-8, 30),
                                    Vector2(64, 64));
    sparkle.SetRaycastTarget(false);
    sparkle.GetGameObject().SetActive(false);
    presenter.NewThingsNotificationObject = &sparkle.GetGameObject();
    return presenter;
}

// Makes the teams button for the fold-out's tray, hung from the tray's top edge by its own top.
// The size is passed in because tray buttons are smaller than the icons on the bar.
TeamsButtonPresenter& BuildTeamsButton(Transform& tray, float size) {
    auto& button = IconButton(tray, "TeamsButton", "Icons/Team", size);
    RectOf(button).Set(Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0, 0),
                       Vector2(size, size));
    auto& presenter = button.GetGameObject().AddComponent<TeamsButtonPresenter>();
    presenter.TeamsButton = &button;

    auto& lockObject = *GameObject::Create("UnlockLevelIcon", &button.GetTransform());
    auto& lockRect = lockObject.AddComponent<Platform::Ui::RectTransform>();
    // Centred 22 units in from the button's lower left corner, away from the notification dots at
    // the upper right. The lock picture and the level label are its children and so appear and
    // vanish as one.
    lockRect.Set(Vector2(0, 0), Vector2(0, 0), Vector2(0.5F, 0.5F), Vector2(22, 22), Vector2(60, 60));
    auto& lockIcon = UiFactory::CreateImage(lockObject.GetTransform(), "Lock", Vector2(60, 60),
                                            Color::White(), Sprite::Create("Icons/Lock"));
    lockIcon.SetRaycastTarget(false);
    auto& lockLabel = UiFactory::CreateLabel(lockObject.GetTransform(), "Level", 30, Vector2(60, 36),
                                             Vector2(0, -6), Color::White());
    auto& unlock = lockObject.AddComponent<UnlockLevelIconPresenter>();
    unlock.UnlockLevelLabel = &lockLabel;
    presenter.UnlockLevelIconPresenter = &unlock;

    // The three dots share one corner and differ by colour: red for the timeline, amber for energy
    // waves, green for gifting. If several are active they lie on top of each other, the later
    // child in front, so their order here decides which one is seen.
    presenter.TimelineNotificationPresenter =
        &Dot(button.GetTransform(), "TimelineNotification", Vector2(1, 1))
             .GetGameObject()
             .AddComponent<NotificationPresenter>();
    presenter.EnergyWaveNotificationPresenter =
        &Dot(button.GetTransform(), "EnergyWaveNotification", Vector2(1, 1), Color(0.99F, 0.75F, 0.18F, 1))
             .GetGameObject()
             .AddComponent<NotificationPresenter>();
    presenter.GiftingNotificationPresenter =
        &Dot(button.GetTransform(), "GiftingNotification", Vector2(1, 1), Color(0.3F, 0.69F, 0.31F, 1))
             .GetGameObject()
             .AddComponent<NotificationPresenter>();
    return presenter;
}

// Builds the fold-out in slot 3: a tray with the teams and social buttons, and in front of it the
// toggle. Child order matters, because the toggle must come after the tray to be drawn over it and
// hide the closed tray's buttons.
SocialFoldoutPresenter& BuildSocialFoldout(Transform& bar) {
    auto& slot = UiFactory::CreateRect(bar, "SocialFoldout");
    PlaceInSlot(slot, 3, Vector2(kIconSize, kIconSize));
    auto& presenter = slot.GetGameObject().AddComponent<SocialFoldoutPresenter>();

    // Behind the toggle, growing upwards from the slot's top as it opens; it takes the toggle in, so a press
    // on the toggle is not a touch outside the tray.
    constexpr float trayButton = 120;
    // The background starts with zero alpha; the presenter receives the image below and can change
    // its colour.
    auto& tray = UiFactory::CreateImage(slot.GetTransform(), "Tray", Vector2(0, 0), Color(1, 1, 1, 0),
                                        Sprite::Create("UI/Builtin/Rounded"));
    auto& trayRect = *tray.GetRectTransform();
    trayRect.SetAnchors(Vector2(0, 0), Vector2(1, 1));
    // With the pivot on the top edge, buttons anchored there keep their place relative to it.
    trayRect.SetPivot(Vector2(0.5F, 1));
    // Offsets from the slot's edges: the closed tray is 130 + 20 = 150 wide and 130 + 6 = 136
    // high, leaving 15 units on each side of a 120 unit button.
    trayRect.SetOffsetMin(Vector2(-10, -6));
    trayRect.SetOffsetMax(Vector2(10, 0));
    // The buttons hang from the tray's top.
    auto& teams = BuildTeamsButton(tray.GetTransform(), trayButton);
    // A canvas group lets the button be faded or blocked together with its dots and lock, which
    // the image's colour alone could not do. The social button gets one for the same reason.
    auto& teamsGroup = teams.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    auto& social = IconButton(tray.GetTransform(), "SocialButton", "Icons/Social", trayButton);
    // The same spot as the teams button, so the two coincide until the fold-out moves them through
    // the transforms handed over below.
    RectOf(social).Set(Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0, 0),
                       Vector2(trayButton, trayButton));
    auto& socialGroup = social.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    auto& socialPresenter = social.GetGameObject().AddComponent<Social::SocialButtonPresenter>();
    socialPresenter.NotificationPresenter = &Dot(social.GetTransform(), "Notification", Vector2(1, 1))
                                                 .GetGameObject()
                                                 .AddComponent<NotificationPresenter>();

    auto& toggle = UiFactory::CreateImage(slot.GetTransform(), "FoldoutButton", Vector2(0, 0),
                                          Color(1, 0.97F, 0.88F, 1), Sprite::Create("UI/Builtin/Rounded"));
    toggle.GetRectTransform()->Stretch();
    auto& toggleButton = toggle.GetGameObject().AddComponent<Platform::Ui::Button>();
    toggleButton.SetTargetGraphic(&toggle);
    // The teams launch flow points at the toggle and the teams button by these names.
    toggle.GetGameObject().AddComponent<ScriptedFlow::ScriptedFlowElementIdentifier>().Identifier =
        "SocialFoldoutButton";
    teams.GetGameObject().AddComponent<ScriptedFlow::ScriptedFlowElementIdentifier>().Identifier =
        "TeamsButton";
    auto& icon = UiFactory::CreateImage(toggle.GetTransform(), "FoldoutButtonIcon", Vector2(96, 96),
                                        Color::White(), Sprite::Create("Icons/FoldoutOpen"));
    // The icon covers much of the toggle and must not take its presses.
    icon.SetRaycastTarget(false);
    auto& dot = Dot(toggle.GetTransform(), "Notification", Vector2(1, 1))
                    .GetGameObject()
                    .AddComponent<NotificationPresenter>();

    presenter.TeamsButtonPresenter = &teams;
    presenter.SocialButtonPresenter = &socialPresenter;
    presenter.FoldoutButton = &toggleButton;
    presenter.FoldoutButtonIcon = &icon;
    // Both sprites are handed over so the icon can be swapped with the state; the image itself
    // begins with the open one.
    presenter.OpenFoldoutIconSprite = Sprite::Create("Icons/FoldoutOpen");
    presenter.CloseFoldoutIconSprite = Sprite::Create("Icons/FoldoutClose");
    presenter.FoldoutTrayTransform = &trayRect;
    presenter.FoldoutTrayBackgroundImage = &tray;
    presenter.NotificationPresenter = &dot;
    presenter.TeamsButtonTransform = &RectOf(teams);
    presenter.TeamsButtonUIGroup = &teamsGroup;
    presenter.SocialButtonTransform = &RectOf(social);
    presenter.SocialButtonUIGroup = &socialGroup;
    // Hidden at first, since the plain social button occupies the same slot.
    slot.GetGameObject().SetActive(false);
    return presenter;
}

}  // namespace

// Expects the canvas to build under and, optionally, a gift holder that already exists. With a
// null holder the middle slot stays empty and the presenter's reference to it unset.
NavigationBarPresenter& NavigationBarTemplate::Build(Transform& canvas,
                                                     Gifts::GiftHolderPresenter* giftHolder) {
    // The bar's own rectangle is the safe area; its buttons stand on its bottom edge.
    auto& bar = UiFactory::CreateRect(canvas, Name);
    // Asleep while it is put together, so every button wakes with its references set.
    bar.GetGameObject().SetActive(false);
    bar.Stretch();
    bar.GetGameObject().AddComponent<Tarnwick::Engine::UIUtility::ScreenSafeAreaFitter>();
    auto& presenter = bar.GetGameObject().AddComponent<NavigationBarPresenter>();

    auto& band =
        UiFactory::CreateImage(bar.GetTransform(), "Band", Vector2(0, 0), Color(1, 0.97F, 0.9F, 0.92F));
    // The anchors span the parent's full width, so a width of 0 means nothing added to it, not an
    // invisible band.
    band.GetRectTransform()->Set(Vector2(0, 0), Vector2(1, 0), Vector2(0.5F, 0), Vector2(0, 0),
                                 Vector2(0, Height));
    // Touches between the buttons pass through the band to whatever lies behind it.
    band.SetRaycastTarget(false);

    presenter.ShopAndPlayButtonPresenter = &BuildShopAndPlay(bar.GetTransform());
    presenter.EventButtonPresenter = &BuildEventButton(bar.GetTransform());

    if (giftHolder != nullptr) {
        constexpr float side = 150;
        // An x of 0 matches the centre of slot 2. The holder has no caption to leave room for, so
        // it sits at half the bar's height, 100, rather than at the icons' 118.
        RectOf(*giftHolder)
            .Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 0.5F), Vector2(0, Height / 2),
                 Vector2(side, side));
        // Drawn over the bar's band, not under it (it stays a child of the canvas beside the bar).
        giftHolder->GetTransform().SetAsLastSibling();
        presenter.GiftHolderPresenter = giftHolder;
    }

    auto& social = IconButton(bar.GetTransform(), "SocialButton", "Icons/Social");
    // Shares slot 3 with the fold-out built below. This one starts visible and the fold-out
    // hidden, so they do not overlap at first.
    PlaceInSlot(RectOf(social), 3, Vector2(kIconSize, kIconSize));
    auto& socialButton = social.GetGameObject().AddComponent<Social::SocialButtonPresenter>();
    socialButton.NotificationPresenter = &Dot(social.GetTransform(), "Notification", Vector2(1, 1))
                                              .GetGameObject()
                                              .AddComponent<NotificationPresenter>();
    presenter.SocialButtonPresenter = &socialButton;
    presenter.SocialFoldoutPresenter = &BuildSocialFoldout(bar.GetTransform());

    using TasksButton = Gameplay::Tasks::UI::TasksButtonTemplate;
    auto& tasks = TasksButton::Build(bar.GetTransform());
    // Placement comes after the build, replacing whatever rectangle the tasks template gave its
    // button.
    PlaceInSlot(RectOf(tasks), 4, Vector2(kIconSize, kIconSize));
    Caption(tasks.GetTransform(), "Navigation/Tasks");
    presenter.tasksButtonPresenter = &tasks;
    // Must stay the last step before returning: a component added to an active bar would wake at
    // once, before its references could be assigned.
    bar.GetGameObject().SetActive(true);
    return presenter;
}

}  // namespace Tarnwick::Quillmoor::UI
