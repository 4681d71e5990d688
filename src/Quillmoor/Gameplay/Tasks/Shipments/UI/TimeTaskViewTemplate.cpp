/*
 * Builds the shipments UI in code: objects are created under a parent passed in, components are
 * added to them, and the pointers those components need are filled in by hand. Small helpers make
 * labels, localized terms, buttons and full-size faces; the card builder combines them with a
 * train and a cargo slot, and the public functions assemble the screen, two popups and the map
 * button. The screen has to be built before the map button, which takes it by reference for its
 * click. The screen and both popups are left inactive, and the clicks wired here open or close
 * them by switching the root object. Numbers such as costs, times and levels are left as empty
 * labels for other code to fill.
 */
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskViewTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/ShipmentRefreshButtonPresenter.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskCardView.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskRewardsPopup.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskUnlockedPopup.h"
#include "Quillmoor/Gameplay/Tasks/Shipments/UI/TimeTaskView.h"
#include "Quillmoor/UI/Common/CargoPresenter.h"
#include "Quillmoor/UI/Common/NotificationPresenter.h"
#include "Quillmoor/UI/Common/NotificationWithCountPresenter.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/NotificationHandler.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::RectTransform;
using Platform::Ui::UiFactory;

const Color kInk = Quillmoor::UI::TextColors::Ink;
const Color kPaper(0.98F, 0.95F, 0.88F, 1);
const Color kGreen(0.3F, 0.66F, 0.36F, 1);
const Color kBlue(0.27F, 0.5F, 0.85F, 1);
// Height of one track's card. Two cards and the column's spacing of 40 take 560 + 40 + 560 = 1160
// of the 1300 given to the screen's content rectangle.
constexpr float kCardHeight = 560;

using Quillmoor::UI::TemplateParts::Place;
using Quillmoor::UI::TemplateParts::RoundedPanel;

// Creates a centred text that starts empty; the caller keeps the returned reference when the text
// has to be filled later. Raycasts are turned off so that a label lying on a button stays out of
// hit testing and the tap reaches the button's own image.
Platform::Ui::Text& Label(Transform& parent, const char* name, float size, Vector2 at, Vector2 box,
                          const Color& color = kInk) {
    auto& text = UiFactory::CreateText(parent, name, "", size, box);
    Place(*text.GetRectTransform(), at, box);
    text.SetColor(color);
    text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

// A label whose text comes from a localization key. `term` is that key, not display text: it goes
// to the Localize component, and the text itself stays empty here.
Platform::Ui::Text& Term(Transform& parent, const char* name, const char* term, float size, Vector2 at,
                         Vector2 box, const Color& color = kInk) {
    auto& text = Label(parent, name, size, at, box, color);
    text.GetGameObject().AddComponent<Platform::Localization::Localize>(term);
    return text;
}

// Creates an image that is both the visible background and the button's target graphic. A null
// `term` gives a button without a label, for callers that put an icon or a changing text on it. No
// click listener is added, so that stays with the caller or the component that receives the
// button.
Platform::Ui::Button& ColouredButton(Transform& parent, const char* name, const char* term, Vector2 at,
                                     Vector2 size, const Color& color) {
    auto& image = UiFactory::CreateImage(parent, name, size, color, RoundedPanel());
    // Sliced drawing keeps the rounded corners at their size while the rest stretches, so one
    // sprite serves a 100 by 100 button as well as a 400 by 120 one.
    image.SetType(Platform::Ui::Image::Type::Sliced);
    Place(*image.GetRectTransform(), at, size);
    auto& button = image.GetGameObject().AddComponent<Platform::Ui::Button>();
    button.SetTargetGraphic(&image);
    if (term != nullptr) {
        auto& label = Term(image.GetTransform(), "Label", term, 44, Vector2(0, 0), size, Color::White());
        // Stretching replaces the fixed box given above, so the label follows the button's
        // rectangle.
        label.GetRectTransform()->Stretch();
    }
    return button;
}

// One full-size layer of the card. The canvas group lets the whole layer be faded or cut off from
// input in one step, without touching its children. Faces of a card lie on top of each other and
// all start active here; choosing between them is left to the card view that gets the groups.
Platform::Ui::CanvasGroup& Face(Transform& card, const char* name) {
    auto& rect = UiFactory::CreateRect(card, name);
    rect.Stretch();
    return rect.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
}

// The train: the engine and five parts (each with a first child that a left-facing train mirrors back),
// then the cargo slots laid out in a row.
Platform::Ui::Image& Train(Transform& card) {
    // Alpha 0 makes this image an invisible container: what is seen of the train comes from its
    // children.
    auto& train = UiFactory::CreateImage(card, "Train", Vector2(980, 150), Color(1, 1, 1, 0));
    Place(*train.GetRectTransform(), Vector2(0, 150), Vector2(980, 150));
    train.SetRaycastTarget(false);
    auto& row = train.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    row.SetSpacing(8);
    // The leading 170 keeps the start of the row free for the 150 wide engine, which is placed by
    // hand and takes no room in the layout.
    row.SetPadding({170, 10, 10, 10});
    row.SetChildAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    // Slots keep their own 130 by 130 size instead of being resized by the row. With the paddings
    // taken off, 980 - 170 - 10 = 800 remains, and five slots use 5 * 130 + 4 * 8 = 682 of it.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    const char* parts[] = {"Engine", "Chimney", "Cab", "Smoke", "Light", "Coupler"};
    // The count belongs to the card view, so the name list above must have at least that many
    // entries; change both together. These children are created before any cargo slot, which puts
    // them at the front of the train's child list.
    for (int index = 0; index < TimeTaskCardView::FixedTrainChildren; ++index) {
        auto& part = UiFactory::CreateRect(train.GetTransform(), parts[index], Vector2(10, 10));
        // Without this the row would line the fixed parts up with the cargo and push the slots to
        // the right.
        part.GetGameObject().AddComponent<Platform::Ui::LayoutElement>().SetIgnoreLayout(true);
        if (index == 0) {
            auto& engine = UiFactory::CreateImage(part, "Picture", Vector2(150, 150), Color::White(),
                                                  Platform::Ui::Sprite::Create("Icons/Train"));
            engine.SetRaycastTarget(false);
            Place(part, Vector2(-400, 0), Vector2(150, 150));
        } else {
            // An empty child keeps the structure the same as the engine's, whose first child is
            // its picture.
            UiFactory::CreateRect(part, "Mirror", Vector2(10, 10));
            Place(part, Vector2(-400, 0), Vector2(10, 10));
        }
    }
    return train;
}

// One cargo slot, kept inactive as the card's template.
GameObject& Cargo(Transform& card) {
    // The template hangs under the card and not under the train, so it takes no place in the
    // train's row or among its children.
    auto& slot = UiFactory::CreateRect(card, "CargoTemplate", Vector2(130, 130));
    // One first child holds the whole slot, so a left-facing train mirrors its icon back.
    auto& content = UiFactory::CreateRect(slot, "Content", Vector2(130, 130));
    // The slot is built from back to front: the wagon, then the holder for the icon, then the
    // check mark.
    auto& wagon = UiFactory::CreateImage(content, "Wagon", Vector2(130, 130), Color::White(),
                                         Platform::Ui::Sprite::Create("Icons/Wagon"));
    wagon.SetRaycastTarget(false);
    auto& holder = UiFactory::CreateImage(content, "IconHolder", Vector2(96, 96), kPaper, RoundedPanel());
    holder.SetType(Platform::Ui::Image::Type::Sliced);
    Place(*holder.GetRectTransform(), Vector2(0, 24), Vector2(96, 96));
    auto& check = UiFactory::CreateImage(content, "CheckMark", Vector2(48, 48), Color::White(),
                                         Platform::Ui::Sprite::Create("Icons/Check"));
    Place(*check.GetRectTransform(), Vector2(40, 60), Vector2(48, 48));
    check.SetRaycastTarget(false);
    auto& cargo = slot.GetGameObject().AddComponent<CargoPresenter>();
    cargo.iconHolder = &holder.GetTransform();
    cargo.checkMark = &check.GetGameObject();
    slot.GetGameObject().SetActive(false);
    return slot.GetGameObject();
}

// Builds the card of one track and fills in its view's fields. `track` goes only into the object
// name, for example 0 gives "Track0"; the view is not told its number here. Every object pointer
// set here leads to something inside this card's own tree, and a new field should keep to that,
// since the card serves as the pattern for further ones. None of its buttons gets a click listener
// here.
TimeTaskCardView& Card(Transform& content, int track) {
    auto& back = UiFactory::CreateImage(content, "Track" + std::to_string(track), Vector2(1000, kCardHeight),
                                        kPaper, RoundedPanel());
    back.SetType(Platform::Ui::Image::Type::Sliced);
    back.SetRaycastTarget(false);
    auto& rect = *back.GetRectTransform();
    auto& card = back.GetGameObject().AddComponent<TimeTaskCardView>();
    card.NormalTileBackground = RoundedPanel();
    // Borders of 32 on a 96 by 96 sprite leave a 32 by 32 middle, so the corners keep their shape
    // when the sprite is drawn sliced at another size.
    card.CheckmarkedBackground = Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                                              Platform::Ui::SpriteBorder{32, 32, 32, 32});
    // Train and cargo template sit directly under the card, outside the faces, so fading or
    // disabling a face's canvas group leaves the train as it is.
    card.TrainImage = &Train(rect);
    card.CargoTemplate = &Cargo(rect);

    auto& deliver = Face(rect, "DeliverView");
    card.deliverView = &deliver;
    auto& deliverRect = deliver.GetTransform();
    // Starts without a sprite. Once one is set, keeping the aspect fits pictures of other
    // proportions into the square box undistorted.
    auto& characters = UiFactory::CreateImage(deliverRect, "Characters", Vector2(140, 140), Color::White());
    Place(*characters.GetRectTransform(), Vector2(-380, -110), Vector2(140, 140));
    characters.SetPreserveAspect(true);
    characters.SetRaycastTarget(false);
    // The view holds a list of character pictures; this card supplies one entry.
    card.characters.emplace_back(&characters);
    auto& expIcon = UiFactory::CreateImage(deliverRect, "ExperienceIcon", Vector2(64, 64), Color::White(),
                                           Platform::Ui::Sprite::Create("Resources/Experience"));
    Place(*expIcon.GetRectTransform(), Vector2(-230, -80), Vector2(64, 64));
    expIcon.SetRaycastTarget(false);
    // Reward and duration are separate labels beside their icons, so each can be rewritten without
    // rebuilding the face.
    card.deliveryRewardExpText =
        &Label(deliverRect, "DeliveryRewardExp", 44, Vector2(-150, -80), Vector2(120, 64));
    auto& clock = UiFactory::CreateImage(deliverRect, "ClockIcon", Vector2(56, 56), Color::White(),
                                         Platform::Ui::Sprite::Create("Icons/Clock"));
    Place(*clock.GetRectTransform(), Vector2(-230, -160), Vector2(56, 56));
    clock.SetRaycastTarget(false);
    card.timeTextDelivery = &Label(deliverRect, "DeliveryTime", 40, Vector2(-130, -160), Vector2(160, 64));
    card.deliverButton = &ColouredButton(deliverRect, "DeliverButton", "Popups/Shipments/Deliver",
                                         Vector2(260, -130), Vector2(360, 120), kGreen);

    auto& progress = Face(rect, "ProgressView");
    card.progressView = &progress;
    card.timeText = &Label(progress.GetTransform(), "TimeText", 56, Vector2(-200, -130), Vector2(400, 90));
    // No term here: the button shows a gem and a cost that changes, both added as its children so
    // that they move and hide with it.
    card.skipButton = &ColouredButton(progress.GetTransform(), "SkipButton", nullptr, Vector2(260, -130),
                                      Vector2(300, 120), kBlue);
    auto& gem = UiFactory::CreateImage(card.skipButton->GetTransform(), "GemIcon", Vector2(64, 64),
                                       Color::White(), Platform::Ui::Sprite::Create("Resources/Gems"));
    Place(*gem.GetRectTransform(), Vector2(-60, 0), Vector2(64, 64));
    gem.SetRaycastTarget(false);
    card.skipCostText = &Label(card.skipButton->GetTransform(), "SkipCostText", 48, Vector2(40, 0),
                               Vector2(140, 80), Color::White());

    auto& done = Face(rect, "DoneView");
    card.doneView = &done;
    card.collectButton = &ColouredButton(done.GetTransform(), "CollectButton", "Popups/Shipments/Collect",
                                         Vector2(0, -130), Vector2(400, 120), kGreen);

    // Unlike the three faces this is a plain rectangle without a canvas group, and the view
    // receives its object instead.
    auto& locked = UiFactory::CreateRect(rect, "LockedView");
    locked.Stretch();
    card.lockedView = &locked.GetGameObject();
    auto& lock = UiFactory::CreateImage(locked, "LockIcon", Vector2(120, 120), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/Lock"));
    Place(*lock.GetRectTransform(), Vector2(0, 100), Vector2(120, 120));
    lock.SetRaycastTarget(false);
    Term(locked, "LockedText", "Popups/Shipments/Locked", 44, Vector2(0, -20), Vector2(900, 70));
    // The level has a label of its own, so it can be set without disturbing the localized text
    // above it.
    card.unlockLevelText = &Label(locked, "UnlockLevelText", 64, Vector2(0, -110), Vector2(300, 90));

    // The button is a child of the card rather than of a face, so its visibility does not depend
    // on which face is showing.
    auto& refresh =
        ColouredButton(rect, "RefreshButton", nullptr, Vector2(420, 200), Vector2(100, 100), kBlue);
    auto& adIcon = UiFactory::CreateImage(refresh.GetTransform(), "AdIcon", Vector2(70, 70), Color::White(),
                                          Platform::Ui::Sprite::Create("Icons/Ad"));
    adIcon.SetRaycastTarget(false);
    // The presenter sits on the card so a hidden button still learns its track.
    auto& presenter = back.GetGameObject().AddComponent<ShipmentRefreshButtonPresenter>();
    presenter.button = &refresh;
    presenter.timeTaskCardView = &card;
    refresh.GetGameObject().SetActive(false);
    return card;
}

}  // namespace

// Returns the view component of a root that is switched off, with its content rectangle, info text
// and first card already in place.
TimeTaskView& TimeTaskViewTemplate::Build(Transform& popups) {
    auto* root = GameObject::Create("TimeTaskView", &popups);
    auto& rect = root->AddComponent<RectTransform>();
    rect.Stretch();
    auto& background =
        UiFactory::CreateImage(rect, "Background", Vector2(1080, 1920), Color(0.55F, 0.78F, 0.9F, 1));
    background.GetRectTransform()->Stretch();
    auto& view = root->AddComponent<TimeTaskView>();

    // The final position comes from Set: anchored to the middle of the top edge, the title stays
    // 200 below that edge whatever the screen height.
    Term(rect, "Title", "Popups/Shipments/Title", 72, Vector2(0, -160), Vector2(900, 110))
        .GetRectTransform()
        ->Set(Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0.5F, 0.5F), Vector2(0, -200), Vector2(900, 110));
    auto& info = Label(rect, "InfoText", 40, Vector2(0, 0), Vector2(960, 120));
    // Centred 310 below the top and 120 high, the text ends at 370, which leaves 30 before the
    // cards start at 400.
    info.GetRectTransform()->Set(Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0.5F, 0.5F), Vector2(0, -310),
                                 Vector2(960, 120));
    view.infoText = &info;
    auto& close = UiFactory::CreateImage(rect, "CloseButton", Vector2(110, 110), Color::White(),
                                         Platform::Ui::Sprite::Create("Icons/Close"));
    // Anchored to the top right corner, level with the title. The centre is 90 from the side and
    // half the width is 55, so 35 remains to the edge.
    close.GetRectTransform()->Set(Vector2(1, 1), Vector2(1, 1), Vector2(0.5F, 0.5F), Vector2(-90, -200),
                                  Vector2(110, 110));
    auto& closeButton = close.GetGameObject().AddComponent<Platform::Ui::Button>();
    closeButton.SetTargetGraphic(&close);
    // The root pointer is captured by value. The button is a descendant of that root, so the
    // listener does not outlive the object it switches off.
    closeButton.OnClick().AddListener([root] { root->SetActive(false); });

    auto& content = UiFactory::CreateRect(rect, "Content", Vector2(1000, 1300));
    // The pivot at the top edge fixes the start of the column at 400 below the screen's top; a
    // change of height extends it downwards.
    content.Set(Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0.5F, 1), Vector2(0, -400), Vector2(1000, 1300));
    auto& column = content.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    column.SetSpacing(40);
    column.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    view.Content = &content;
    Card(content, 0);
    root->SetActive(false);
    return view;
}

// Builds the two popups as separate roots. Their object names come from the popup classes' own
// constants, so a rename there carries over to the scene without an edit here. Each close button
// switches off its own root, and nothing here opens either popup.
void TimeTaskViewTemplate::BuildPopups(Transform& popups) {
    auto* rewards = GameObject::Create(TimeTaskRewardsPopup::PopupName, &popups);
    auto& rewardsRect = rewards->AddComponent<RectTransform>();
    rewardsRect.Stretch();
    auto& shade = UiFactory::CreateImage(rewardsRect, "Background", Vector2(1080, 1920),
                                         Color(0.05F, 0.07F, 0.12F, 0.8F));
    shade.GetRectTransform()->Stretch();
    auto& panel = UiFactory::CreateImage(rewardsRect, "Panel", Vector2(940, 620), kPaper, RoundedPanel());
    panel.SetType(Platform::Ui::Image::Type::Sliced);
    Term(panel.GetTransform(), "Title", "Popups/TimeTaskRewards/Title", 60, Vector2(0, 220),
         Vector2(860, 100));
    // The tray starts empty and centres whatever is put into it, with 12 between the icons.
    // Children keep their own size, so each icon must bring one.
    auto& tray = UiFactory::CreateRect(panel.GetTransform(), "IconTray", Vector2(860, 180));
    Place(tray, Vector2(0, 20), Vector2(860, 180));
    auto& row = tray.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    row.SetSpacing(12);
    row.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& popup = rewards->AddComponent<TimeTaskRewardsPopup>();
    popup.iconTray = &tray.GetTransform();
    auto& close =
        ColouredButton(rewardsRect, "CloseButton", "Common/OK", Vector2(0, -210), Vector2(320, 110), kGreen);
    close.OnClick().AddListener([rewards] { rewards->SetActive(false); });
    rewards->SetActive(false);

    // Follows the same pattern as the rewards popup, but its picture and text are fixed, so its
    // component needs no pointers from here.
    auto* unlocked = GameObject::Create(TimeTaskUnlockedPopup::PopupName, &popups);
    auto& unlockedRect = unlocked->AddComponent<RectTransform>();
    unlockedRect.Stretch();
    auto& dim = UiFactory::CreateImage(unlockedRect, "Background", Vector2(1080, 1920),
                                       Color(0.05F, 0.07F, 0.12F, 0.8F));
    dim.GetRectTransform()->Stretch();
    auto& card = UiFactory::CreateImage(unlockedRect, "Panel", Vector2(940, 700), kPaper, RoundedPanel());
    card.SetType(Platform::Ui::Image::Type::Sliced);
    auto& train = UiFactory::CreateImage(card.GetTransform(), "Train", Vector2(200, 200), Color::White(),
                                         Platform::Ui::Sprite::Create("Icons/Train"));
    Place(*train.GetRectTransform(), Vector2(0, 170), Vector2(200, 200));
    train.SetRaycastTarget(false);
    Term(card.GetTransform(), "Text", "Popups/Shipments/Unlocked", 48, Vector2(0, -40), Vector2(860, 200));
    auto& ok =
        ColouredButton(unlockedRect, "CloseButton", "Common/OK", Vector2(0, -250), Vector2(320, 110), kGreen);
    ok.OnClick().AddListener([unlocked] { unlocked->SetActive(false); });
    unlocked->AddComponent<TimeTaskUnlockedPopup>();
    unlocked->SetActive(false);
}

// Adds the entry button to the map and hands its parts to `notifications` as plain pointers. The
// scene owns those objects, so the handler must not use them after the button is destroyed. The
// returned struct holds references to the same scene objects and owns nothing either.
TimeTaskViewTemplate::ShipmentsButton TimeTaskViewTemplate::BuildShipmentsButton(
    Transform& mapView, Quillmoor::UI::NotificationHandler& notifications, TimeTaskView& view) {
    auto& image = UiFactory::CreateImage(mapView, "ShipmentsButton", Vector2(150, 150), Color::White(),
                                         Platform::Ui::Sprite::Create("Icons/Train"));
    // The right-hand side slot under the navigation band, clear of the task list and the map's controls.
    image.GetRectTransform()->Set(Vector2(1, 1), Vector2(1, 1), Vector2(0.5F, 0.5F), Vector2(-105, -315),
                                  Vector2(150, 150));
    auto& button = image.GetGameObject().AddComponent<Platform::Ui::Button>();
    button.SetTargetGraphic(&image);
    auto& lock = UiFactory::CreateImage(image.GetTransform(), "Lock", Vector2(80, 80), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/Lock"));
    Place(*lock.GetRectTransform(), Vector2(40, -40), Vector2(80, 80));
    lock.SetRaycastTarget(false);
    // As a child of the lock, the level disappears together with it, so switching the lock object
    // is enough to hide both.
    auto& level = Label(lock.GetTransform(), "UnlockLevelText", 36, Vector2(0, -50), Vector2(80, 40));
    // Makes one badge circle, switched off until something lights it, and deaf to taps so that it
    // does not cover the button. The image is captured by reference, which holds because the
    // lambda is called only within this function.
    auto dot = [&image](const char* name, const Color& color, Vector2 at) -> Platform::Ui::Image& {
        auto& circle = UiFactory::CreateImage(image.GetTransform(), name, Vector2(50, 50), color,
                                              Platform::Ui::Sprite::Create("UI/Builtin/Circle"));
        Place(*circle.GetRectTransform(), at, Vector2(50, 50));
        circle.SetRaycastTarget(false);
        circle.GetGameObject().SetActive(false);
        return circle;
    };
    // The three badges can be lit together without covering each other: at 50 wide they span 35 to
    // 85, -85 to -35 and -25 to 25 across the button.
    auto& count = dot("CompletableNotification", Color(0.9F, 0.2F, 0.2F, 1), Vector2(60, 60));
    auto& countText =
        Label(count.GetTransform(), "Count", 32, Vector2(0, 0), Vector2(50, 50), Color::White());
    auto& countPresenter = count.GetGameObject().AddComponent<NotificationWithCountPresenter>();
    countPresenter.Count = &countText;
    auto& ready = dot("ReadyNotification", Color(1, 0.8F, 0.2F, 1), Vector2(-60, 60));
    auto& fresh = dot("NewNotification", Color(0.3F, 0.8F, 0.4F, 1), Vector2(0, 80));
    // This presenter is not stored in the handler; it reaches the caller through the return value,
    // and the caller decides when to light it.
    auto& freshPresenter = fresh.GetGameObject().AddComponent<NotificationPresenter>();

    notifications.timeTaskOpenButton = &button;
    notifications.timeTaskLockObj = &lock.GetGameObject();
    notifications.timeTaskUnlockLevelText = &level;
    notifications.ShipmentsTaskCompletableNotification = &countPresenter;
    notifications.ShipmentsTasksNotAcceptedNotification =
        &ready.GetGameObject().AddComponent<NotificationPresenter>();
    // Both live as long as the scene that holds the button.
    button.OnClick().AddListener([screen = &view.GetGameObject(), newDot = &fresh.GetGameObject()] {
        // Activating the object is the whole opening step; the view does the rest in its own
        // enable callback.
        screen->SetActive(true);
        newDot->SetActive(false);
    });
    // The struct is filled by position, so the order here must match its fields: the button first,
    // then the new badge.
    return {image.GetGameObject(), freshPresenter};
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
