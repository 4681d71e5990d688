/*
 * Builds the task screen's map view and picture view in code and stores references to their parts
 * in the popup and the notification handler. Build makes the map view first, then the visuals
 * view, and leaves the map view as the one in use. Both take kListTop as the line between the
 * upper part and the card list, and both get their list from TaskList, which adds the dots only
 * when given a handler. Anchors are fractions of the parent; offsets are distances from them.
 */
#include "Quillmoor/VisualProgression/TaskPopupTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/TownMap/TownMapTemplate.h"
#include "Quillmoor/UI/Badges/MapViewBadgeContainerPresenter.h"
#include "Quillmoor/UI/Common/NotificationPresenter.h"
#include "Quillmoor/UI/Common/NotificationWithCountPresenter.h"
#include "Quillmoor/UI/NavigationBarTemplate.h"
#include "Quillmoor/UI/NotificationHandler.h"
#include "Quillmoor/UI/UnlockLevelIconPresenter.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::RectTransform;
using Platform::Ui::UiFactory;

const Color kSky(0.733F, 0.871F, 0.984F, 1);  // #BBDEFB
const Color kRed(0.898F, 0.224F, 0.208F, 1);
const Color kYellow(0.992F, 0.847F, 0.208F, 1);
constexpr float kMargin = 30;
// The list's panel already ends kMargin above the view's bottom, so only Height - kMargin of the
// navigation band covers it; the extra 20 leaves a gap under the last card.
constexpr float kListBottomClearance = UI::NavigationBarTemplate::Height - kMargin + 20;
// The list takes the lower part of the view; the upper part shows the map or the picture.
constexpr float kListTop = 0.55F;
constexpr float kDot = 64;
constexpr float kSideButton = 150;
// The side buttons sit below the navigation bar's band at the top of the view.
constexpr float kSideButtonTop = 240;

RectTransform& Stretched(Transform& parent, const std::string& name) {
    auto& rect = UiFactory::CreateRect(parent, name);
    rect.Stretch();
    return rect;
}

// The 100 by 100 size is only a start value, since Stretch then fits the image to its parent. As a
// backdrop it must not catch taps meant for other elements.
Platform::Ui::Image& Panel(Transform& parent, const std::string& name, const Color& color) {
    auto& image = UiFactory::CreateImage(parent, name, Vector2(100, 100), color);
    image.GetRectTransform()->Stretch();
    image.SetRaycastTarget(false);
    return image;
}

// A dot on the list panel's upper edge; hidden until the notification handler counts.
Platform::Ui::Image& Dot(Transform& panel, const char* name, const Color& color, float fromRight) {
    auto& dot = UiFactory::CreateImage(panel, name, Vector2(kDot, kDot), color,
                                       Platform::Ui::Sprite::Create("UI/Builtin/Circle"));
    // Anchored to the panel's top right corner with the pivot in its own centre, so the dot
    // straddles the edge: with a size of 64, 32 lie above it and 32 below.
    dot.GetRectTransform()->Set(Vector2(1, 1), Vector2(1, 1), Vector2(0.5F, 0.5F), Vector2(-fromRight, 0),
                                Vector2(kDot, kDot));
    dot.SetRaycastTarget(false);
    dot.GetGameObject().SetActive(false);
    return dot;
}

// The card list: a vertical scroll view on a white rounded panel; returns its "Content".
Transform& TaskList(Transform& view, UI::NotificationHandler* notifications) {
    auto& scroll = UiFactory::CreateScrollView(view, "TaskList", Vector2(1000, 800));
    auto& rect = *scroll.GetGameObject().GetComponent<RectTransform>();
    // Anchors and offsets replace the 1000 by 800 size from creation: the panel fills the lower 55
    // percent of the view, less a margin of 30 on each side.
    rect.SetAnchors(Vector2(0, 0), Vector2(1, kListTop));
    rect.SetOffsetMin(Vector2(kMargin, kMargin));
    rect.SetOffsetMax(Vector2(-kMargin, -kMargin));
    if (auto* panel = scroll.GetGameObject().GetComponent<Platform::Ui::Image>()) {
        // Slicing a 96 by 96 sprite with borders of 32 keeps the round corners in shape and
        // stretches only the parts between them, whatever the panel's size.
        panel->SetSprite(Platform::Ui::Sprite::Create("UI/Builtin/Rounded", Vector2(96, 96),
                                                      Platform::Ui::SpriteBorder{32, 32, 32, 32}));
        panel->SetType(Platform::Ui::Image::Type::Sliced);
        panel->SetColor(Color(1, 1, 1, 0.85F));
    }
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(Platform::Ui::ScrollRect::MovementType::Clamped);
    // CreateScrollView must have built this path, since the result is dereferenced at once.
    auto& content = *scroll.GetGameObject().GetTransform().Find("Viewport/Content");
    auto& layout = content.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    // The last card scrolls up clear of the navigation bar's band, which lies over the list's bottom.
    layout.SetPadding(Platform::Ui::RectOffset{10, 10, 20, static_cast<int>(kListBottomClearance)});
    layout.SetSpacing(20);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // The layout places the cards but leaves their width and height to the cards themselves; the
    // fitter below then sizes the content to hold them, which sets how far the list scrolls.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    content.GetGameObject().AddComponent<Platform::Ui::ContentSizeFitter>().SetVerticalFit(
        Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);

    // The handler has one field for each dot, so the visuals list passes null; building dots there
    // too would point those fields away from the map's list.
    if (notifications != nullptr) {
        auto& count = Dot(rect, "CompletableNotification", kRed, 40);
        auto& countPresenter = count.GetGameObject().AddComponent<NotificationWithCountPresenter>();
        auto& text = UiFactory::CreateText(count.GetTransform(), "Count", "0", 38, Vector2(kDot, kDot));
        text.GetRectTransform()->Stretch();
        text.SetColor(Color::White());
        text.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
        text.SetRaycastTarget(false);
        countPresenter.Count = &text;
        notifications->TaskPopupDeliveryTaskCompletableNotification = &countPresenter;
        // The centre is 114 from the right edge: the count dot's 40, plus one dot width of 64 and
        // a gap of 10.
        auto& waiting = Dot(rect, "NotAcceptedNotification", kYellow, 40 + kDot + 10);
        notifications->TaskPopupDeliveryTasksNotAcceptedNotification =
            &waiting.GetGameObject().AddComponent<NotificationPresenter>();
    }
    return content;
}

// A round button under the navigation band, on the left (`left`) or the right of the view.
Platform::Ui::Button& SideButton(Transform& view, const char* name, bool left, const char* sprite) {
    auto& image = UiFactory::CreateImage(view, name, Vector2(kSideButton, kSideButton), Color::White(),
                                         Platform::Ui::Sprite::Create(sprite));
    const Vector2 corner(left ? 0.0F : 1.0F, 1);
    // The pivot is the centre, so half the button's size is added to each distance. On the left
    // this gives x = 30 + 75 = 105, on the right -105, and on both y = -(240 + 75) = -315 from the
    // top corner.
    image.GetRectTransform()->Set(corner, corner, Vector2(0.5F, 0.5F),
                                  Vector2(left ? kMargin + kSideButton / 2 : -(kMargin + kSideButton / 2),
                                          -(kSideButtonTop + kSideButton / 2)),
                                  Vector2(kSideButton, kSideButton));
    auto& button = image.GetGameObject().AddComponent<Platform::Ui::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

void BuildMapView(TaskPopup& popup, UI::NotificationHandler& notifications) {
    auto& view = Stretched(popup.GetTransform(), TaskPopupTemplate::MapViewName);
    popup.mapViewParent = &view;

    TownMap::TownMapTemplate::BuildMap(popup, view, kListTop);
    popup.mapViewTaskListContent = &TaskList(view, &notifications);
    TownMap::TownMapTemplate::BuildControls(popup, view, kListTop);

    // The badges of offers and events: a row of five slots along the map's lower edge, from the left.
    auto& badges = UiFactory::CreateRect(view, "MapBadgeContainer", Vector2(790, 150));
    badges.Set(Vector2(0, kListTop), Vector2(0, kListTop), Vector2(0, 0), Vector2(kMargin, 25),
               Vector2(790, 150));
    auto& container = badges.GetGameObject().AddComponent<UI::Badges::MapViewBadgeContainerPresenter>();
    for (int index = 0; index < UI::Badges::MapViewBadgeContainerPresenter::RequiredSlots; ++index) {
        auto& slot = UiFactory::CreateRect(badges, "BadgeSlot" + std::to_string(index), Vector2(150, 150));
        // Slots are 150 wide at steps of 160, which leaves gaps of 10. With five slots the last
        // starts at 640 and ends at 790, the container's width, so another slot would need a wider
        // container.
        slot.Set(Vector2(0, 0.5F), Vector2(0, 0.5F), Vector2(0, 0.5F),
                 Vector2(160.0F * static_cast<float>(index), 0), Vector2(150, 150));
        container.badgeSlots.emplace_back(&slot.GetTransform());
    }

    auto& gifting = SideButton(view, "TeamsGiftingButton", true, "Icons/Gift");
    popup.TeamsGiftingButton = &gifting;
    auto& lock = UiFactory::CreateImage(gifting.GetTransform(), "UnlockIcon", Vector2(80, 80), Color::White(),
                                        Platform::Ui::Sprite::Create("Icons/Lock"));
    // The lock's centre lies at the button's lower right corner, moved 10 inwards on both axes.
    lock.GetRectTransform()->Set(Vector2(1, 0), Vector2(1, 0), Vector2(0.5F, 0.5F), Vector2(-10, 10),
                                 Vector2(80, 80));
    lock.SetRaycastTarget(false);
    auto& level = UiFactory::CreateText(lock.GetTransform(), "Level", "", 36, Vector2(80, 40));
    // With its pivot at the top and its anchor on the lock's lower edge, the level text hangs just
    // below the lock.
    level.GetRectTransform()->Set(Vector2(0.5F, 0), Vector2(0.5F, 0), Vector2(0.5F, 1), Vector2(0, 0),
                                  Vector2(80, 40));
    level.SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    level.SetColor(Color(0.15F, 0.15F, 0.2F, 1));
    level.SetRaycastTarget(false);
    auto& unlockIcon = lock.GetGameObject().AddComponent<UI::UnlockLevelIconPresenter>();
    unlockIcon.UnlockLevelLabel = &level;
    popup.TeamsGiftingUnlockIcon = &unlockIcon;
    // Hidden until gifting is switched on.
    gifting.GetGameObject().SetActive(false);
}

void BuildVisualsView(TaskPopup& popup) {
    auto& view = Stretched(popup.GetTransform(), TaskPopupTemplate::VisualsViewName);
    popup.visualsParent = &view;
    Panel(view, "Background", kSky);

    auto& preview = UiFactory::CreateRect(view, "Preview");
    preview.SetAnchors(Vector2(0, kListTop), Vector2(1, 1));
    // The preview stops 120 above the list line, clear of the progress bar, which spans 40 to 80
    // above it, and starts 240 + 20 = 260 below the view's top.
    preview.SetOffsetMin(Vector2(kMargin, 120));
    preview.SetOffsetMax(Vector2(-kMargin, -(kSideButtonTop + 20)));
    popup.visualPreviewParent = &preview;

    auto& progress = UiFactory::CreateSlider(view, "ChainProgress", Vector2(800, 40));
    progress.GetRectTransform()->Set(Vector2(0.5F, kListTop), Vector2(0.5F, kListTop), Vector2(0.5F, 0.5F),
                                     Vector2(0, 60), Vector2(800, 40));
    progress.SetInteractable(false);
    popup.chainProgSlider = &progress;

    // What finishing the chain gives; the celebration lifts it off into its popup.
    auto& rewardImage = UiFactory::CreateImage(view, "RewardObject", Vector2(160, 160), Color::White(),
                                               Platform::Ui::Sprite::Create("VisualProgression/ChainReward"));
    rewardImage.SetPreserveAspect(true);
    rewardImage.SetRaycastTarget(false);
    auto& reward = *rewardImage.GetRectTransform();
    // Centred 470 to the right with a width of 160, the reward spans 390 to 550 and so overlaps
    // the bar's right end, at 400, by 10.
    reward.Set(Vector2(0.5F, kListTop), Vector2(0.5F, kListTop), Vector2(0.5F, 0.5F), Vector2(470, 60),
               Vector2(160, 160));
    popup.rewardObject = &reward.GetGameObject();
    auto& flierAnchor = UiFactory::CreateRect(view, "LevelFlierAnchor", Vector2(10, 10));
    // An empty marker at the bar's height, 20 beyond its left end: -420 against -400.
    flierAnchor.Set(Vector2(0.5F, kListTop), Vector2(0.5F, kListTop), Vector2(0.5F, 0.5F), Vector2(-420, 60),
                    Vector2(10, 10));
    popup.LevelFlierAnchor = &flierAnchor;

    popup.visualTaskListContent = &TaskList(view, nullptr);
}

}  // namespace

void TaskPopupTemplate::Build(TaskPopup& popup, UI::NotificationHandler& notifications) {
    BuildMapView(popup, notifications);
    BuildVisualsView(popup);
    // Both builders must have run by now: content takes the list made by BuildMapView, and
    // visualsParent is set by BuildVisualsView.
    popup.content = popup.mapViewTaskListContent.Get();
    // The view left active has to match content, which now points to the map's list.
    popup.visualsParent->GetGameObject().SetActive(false);
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
