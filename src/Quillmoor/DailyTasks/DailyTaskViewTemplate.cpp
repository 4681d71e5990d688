/*
 * Builds the daily task interface in code: the card and the countdown as templates registered
 * under a path, the events popup and the rewards popup as finished object trees under a given
 * parent. Each builder creates the pieces and hands them to a presenter or view through its public
 * references, so a piece that is not assigned here is unknown to that component. Build registers
 * the templates before it loads them into the view. Both popups are left inactive, to be switched
 * on when they are opened.
 */
#include "Quillmoor/DailyTasks/DailyTaskViewTemplate.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/DailyTasks/DailyTaskPresenter.h"
#include "Quillmoor/DailyTasks/DailyTaskRewardUIRoot.h"
#include "Quillmoor/DailyTasks/DailyTaskRewardView.h"
#include "Quillmoor/DailyTasks/DailyTaskView.h"
#include "Quillmoor/DailyTasks/OutOfDailysPresenter.h"
#include "Quillmoor/Items/UI/ItemIconPresenter.h"
#include "Quillmoor/PlayerResources/UI/RewardPresenter.h"
#include "Quillmoor/Time/UI/DeadlinePresenter.h"
#include "Quillmoor/UI/Core/TemplateParts.h"

namespace Tarnwick::Quillmoor::DailyTasks {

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
const Color kDusk(0.36F, 0.42F, 0.7F, 1);
// Shared by the card and the two containers in Build, so a card fills its container exactly; a
// change here moves both together.
constexpr float kCardWidth = 920;
constexpr float kCardHeight = 1080;

using UI::TemplateParts::Place;
using UI::TemplateParts::RoundedPanel;

Platform::Ui::Text& Label(Transform& parent, const char* name, float size, Vector2 at, Vector2 box,
                          const Color& color = kInk) {
    // The helper takes box before at, the reverse of this function. Both are Vector2, so a mix-up
    // would still compile.
    auto& text =
        UI::TemplateParts::Label(parent, name, size, box, at, Platform::Ui::TextAnchor::MiddleCenter, color);
    // Text would otherwise catch the taps meant for the graphic beneath it.
    text.SetRaycastTarget(false);
    return text;
}

Platform::Ui::Text& Term(Transform& parent, const char* name, const char* term, float size, Vector2 at,
                         Vector2 box, const Color& color = kInk) {
    auto& text = Label(parent, name, size, at, box, color);
    // A null term is passed on as an empty one; DateText and NameText are built that way, with no
    // fixed term of their own.
    text.GetGameObject().AddComponent<Platform::Localization::Localize>(term == nullptr ? "" : term);
    return text;
}

// One reward: a picture with its amount under it; the picture flies, the slot stays.
GameObject& RewardSlot(Transform& parent, const char* name, float size) {
    auto& slot = UiFactory::CreateRect(parent, name, Vector2(size, size));
    auto& image = UiFactory::CreateImage(slot, "Image", Vector2(size, size), Color::White());
    image.SetRaycastTarget(false);
    // Everything scales with the slot: size 100 gives text of 32, moved 42 down, in a 100 by 40
    // box; size 130 gives 41.6, 54.6 and 130 by 52.
    auto& amount = Label(slot, "Amount", size * 0.32F, Vector2(0, -size * 0.42F), Vector2(size, size * 0.4F),
                         Color::White());
    amount.SetOutlineWidth(4);
    amount.SetOutlineColor(kInk);
    auto& presenter = slot.GetGameObject().AddComponent<RewardPresenter>();
    presenter.rewardImage = &image;
    presenter.amountText = &amount;
    // This is a pattern to copy, so it stays hidden in the card or box it is built in.
    slot.GetGameObject().SetActive(false);
    return slot.GetGameObject();
}

// One wanted item: its icons, its amount and a tick.
void WantedIcon(Transform& tray, int index) {
    auto& back = UiFactory::CreateImage(tray, "WantedItem" + std::to_string(index), Vector2(150, 150), kPaper,
                                        RoundedPanel());
    back.SetType(Platform::Ui::Image::Type::Sliced);
    back.SetRaycastTarget(false);
    auto& holder = UiFactory::CreateRect(back.GetTransform(), "IconHolder", Vector2(130, 130));
    auto& empty =
        UiFactory::CreateImage(back.GetTransform(), "EmptyImage", Vector2(110, 110), Color::White());
    empty.SetRaycastTarget(false);
    // Hidden like the other patterns: the presenter receives it as emptyImageTemplate, not as a
    // picture to show in place.
    empty.GetGameObject().SetActive(false);
    auto& amount =
        Label(back.GetTransform(), "Amount", 40, Vector2(0, -50), Vector2(150, 50), Color::White());
    amount.SetOutlineWidth(4);
    amount.SetOutlineColor(kInk);
    // Beside the holder: drawing the item's icons clears the holder.
    auto& check = UiFactory::CreateImage(back.GetTransform(), "CheckMark", Vector2(56, 56), Color::White(),
                                         Platform::Ui::Sprite::Create("Icons/Check"));
    // With a centred pivot the tick reaches 45 + 28 = 73 from the middle, just inside the 75 of
    // the 150 wide back.
    Place(*check.GetRectTransform(), Vector2(45, 45), Vector2(56, 56));
    check.SetRaycastTarget(false);
    check.GetGameObject().SetActive(false);
    auto& icon = back.GetGameObject().AddComponent<Items::UI::ItemIconPresenter>();
    icon.iconHolder = &holder.GetGameObject();
    icon.checkMark = &check.GetGameObject();
    icon.amountText = &amount;
    icon.emptyImageTemplate = &empty;
}

void BuildCard(GameObject& root) {
    // Comes first because every piece of the card is hung under this rect.
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(Vector2(kCardWidth, kCardHeight));
    auto& paper =
        UiFactory::CreateImage(rect, "Paper", Vector2(kCardWidth, kCardHeight), kPaper, RoundedPanel());
    paper.SetType(Platform::Ui::Image::Type::Sliced);
    // From here the paper follows the size of the root; the size given at creation no longer
    // decides it.
    paper.GetRectTransform()->Stretch();
    paper.SetRaycastTarget(false);
    // Added before its parts exist; the references are filled in one by one below as the pieces
    // are made.
    auto& card = root.AddComponent<DailyTaskPresenter>();

    // The chain's banner: its own picture, else the gradient.
    auto& banner =
        UiFactory::CreateImage(rect, "Background", Vector2(880, 200), Color(0.95F, 0.75F, 0.45F, 1));
    // Anchored to the top centre, so a negative y goes down from the card's upper edge: with a
    // centred pivot the 200 high banner covers 20 to 220 below it. The other pieces of the card's
    // head use the same anchor.
    Place(*banner.GetRectTransform(), Vector2(0, -120), Vector2(880, 200), Vector2(0.5F, 1));
    banner.SetPreserveAspect(true);
    banner.SetRaycastTarget(false);
    auto& gradient = UiFactory::CreateImage(banner.GetTransform(), "Gradient", Vector2(880, 200),
                                            Color(0.98F, 0.6F, 0.35F, 0.6F));
    gradient.GetRectTransform()->Stretch();
    gradient.SetRaycastTarget(false);
    card.BackgroundImage = &banner;
    card.BackgroundGradient = &gradient.GetGameObject();

    card.DateText = &Term(rect, "DateText", nullptr, 44, Vector2(0, 0), Vector2(140, 60), kInk);
    // The (0, 0) given at creation is only provisional; this call sets the real position and the
    // top anchor. CountText and the deadline go the same way.
    Place(*card.DateText->GetRectTransform(), Vector2(-360, -60), Vector2(140, 60), Vector2(0.5F, 1));
    card.CountText = &Label(rect, "CountText", 48, Vector2(0, 0), Vector2(160, 60));
    Place(*card.CountText->GetRectTransform(), Vector2(360, -60), Vector2(160, 60), Vector2(0.5F, 1));
    auto& slider = UiFactory::CreateSlider(rect, "ProgressSlider", Vector2(600, 40));
    Place(*slider.GetRectTransform(), Vector2(0, -260), Vector2(600, 40), Vector2(0.5F, 1));
    // The slider only displays progress: it cannot be dragged, and its handle area is switched off
    // below if it is found by name.
    slider.SetInteractable(false);
    if (auto* handle = slider.GetTransform().Find("Handle Slide Area")) {
        handle->GetGameObject().SetActive(false);
    }
    card.ProgressSlider = &slider;
    // The fill image is passed on separately from the slider. Without a fill rect, ProgressFill is
    // simply not assigned.
    if (auto* fill = slider.FillRect()) {
        card.ProgressFill = fill->GetGameObject().GetComponent<Platform::Ui::Image>();
    }
    auto& deadline = Label(rect, "Deadline", 38, Vector2(0, 0), Vector2(600, 56));
    Place(*deadline.GetRectTransform(), Vector2(0, -320), Vector2(600, 56), Vector2(0.5F, 1));
    auto& countdown = deadline.GetGameObject().AddComponent<DeadlinePresenter>();
    countdown.Target = &deadline;
    card.deadlinePresenter = &countdown;
    auto& chest = UiFactory::CreateImage(rect, "RewardButton", Vector2(110, 110), Color::White(),
                                         Platform::Ui::Sprite::Create("Icons/ChestClosed"));
    // With centred pivots the chest starts at x 380 - 55 = 325, clear of the slider and the
    // deadline, which both end at 300.
    Place(*chest.GetRectTransform(), Vector2(380, -300), Vector2(110, 110), Vector2(0.5F, 1));
    // The picture keeps its raycast target, unlike the decorative images around it, because the
    // button needs a graphic that taps can hit.
    auto& chestButton = chest.GetGameObject().AddComponent<Platform::Ui::Button>();
    chestButton.SetTargetGraphic(&chest);
    card.RewardButton = &chestButton;

    // Groups all that belongs to the current task, so that the card can handle it as one object
    // through TaskObject.
    auto& task = UiFactory::CreateRect(rect, "TaskObject", Vector2(kCardWidth, 700));
    // Measured from the card's centre, 700 high at -170 reaches from 180 down to -520. Half the
    // card is 540, so 20 stay free below, and the block begins 360 under the top edge, beneath the
    // deadline that ends at 348.
    Place(task, Vector2(0, -170), Vector2(kCardWidth, 700));
    card.TaskObject = &task.GetGameObject();
    auto& portrait = UiFactory::CreateImage(task, "CharacterImage", Vector2(200, 200), Color::White());
    Place(*portrait.GetRectTransform(), Vector2(-320, 230), Vector2(200, 200));
    portrait.SetPreserveAspect(true);
    portrait.SetRaycastTarget(false);
    card.CharacterImage = &portrait;
    card.NameText = &Term(task, "NameText", nullptr, 48, Vector2(90, 270), Vector2(620, 80));
    auto& badge = UiFactory::CreateImage(task, "TaskIndex", Vector2(90, 90), kDusk, RoundedPanel());
    badge.SetType(Platform::Ui::Image::Type::Sliced);
    Place(*badge.GetRectTransform(), Vector2(-170, 160), Vector2(90, 90));
    // A child of the badge, so the number moves and hides with it.
    card.TaskIndexText =
        &Label(badge.GetTransform(), "TaskIndexText", 52, Vector2(0, 0), Vector2(90, 90), Color::White());
    auto& wanted = UiFactory::CreateRect(task, "WantedItemTray", Vector2(860, 170));
    Place(wanted, Vector2(0, 40), Vector2(860, 170));
    UI::TemplateParts::CenteredRow(wanted, 20);
    // Four icons stand ready in the row: 4 x 150 plus three gaps of 20 make 660 of the tray's 860.
    // The card is given only the tray, so it has to reach the icons as the tray's children.
    for (int index = 0; index < 4; ++index) {
        WantedIcon(wanted.GetTransform(), index);
    }
    card.WantedItemTray = &wanted.GetTransform();
    // Left empty here; the slots come from RewardPresenterTemplate. Six slots of 100 with gaps of
    // 16 take 680 of the 700, a seventh would not fit.
    auto& rewards = UiFactory::CreateRect(task, "RewardTray", Vector2(700, 110));
    Place(rewards, Vector2(0, -120), Vector2(700, 110));
    UI::TemplateParts::CenteredRow(rewards, 16);
    card.RewardTray = &rewards.GetTransform();
    // The pattern hangs on the card and not in the tray, where it would count as one of the tray's
    // children.
    card.RewardPresenterTemplate = &RewardSlot(rect, "RewardTemplate", 100);
    // No listener is attached here, nor to the chest button: the presenter holds both and has to
    // react to them.
    card.CompleteTaskButton =
        &UI::TemplateParts::LabelledButton(task, "CompleteTaskButton", "Popups/DailyTasks/Complete",
                                           Vector2(0, -260), {Vector2(440, 120), kGreen, 44});

    // Hangs on the card's root beside TaskObject, so hiding the task does not hide it. Raycasts
    // are off, so a copy in flight does not catch taps.
    auto& flyer =
        UiFactory::CreateImage(rect, "FlyerTemplate", Vector2(90, 90), Color::White(), RoundedPanel());
    flyer.SetType(Platform::Ui::Image::Type::Sliced);
    flyer.SetRaycastTarget(false);
    flyer.GetGameObject().SetActive(false);
    card.FlyerTemplate = &flyer.GetGameObject();
}

void BuildOutOfDailies(GameObject& root) {
    auto& rect = root.AddComponent<RectTransform>();
    // As wide as the card but only 640 high, so it leaves part of the daily container free.
    rect.SetSizeDelta(Vector2(kCardWidth, 640));
    auto& paper = UiFactory::CreateImage(rect, "Paper", Vector2(kCardWidth, 640), kPaper, RoundedPanel());
    paper.SetType(Platform::Ui::Image::Type::Sliced);
    paper.GetRectTransform()->Stretch();
    paper.SetRaycastTarget(false);
    auto& moon = UiFactory::CreateImage(rect, "Moon", Vector2(200, 200), Color::White(),
                                        Platform::Ui::Sprite::Create("DailyTasks/Moon"));
    Place(*moon.GetRectTransform(), Vector2(0, 160), Vector2(200, 200));
    moon.SetRaycastTarget(false);
    // Fixed wording that the presenter never touches, so no reference to it is kept.
    Term(rect, "Text", "Popups/DailyTasks/OutOfDailies", 44, Vector2(0, -20), Vector2(820, 140));
    auto& countdown = Label(rect, "Countdown", 52, Vector2(0, -180), Vector2(600, 80), kDusk);
    auto& deadline = countdown.GetGameObject().AddComponent<DeadlinePresenter>();
    deadline.Target = &countdown;
    // Here the presenter comes last, once the one piece it needs is there.
    root.AddComponent<OutOfDailysPresenter>().deadlinePresenter = &deadline;
}

}  // namespace

// The checks make repeated calls harmless to the first two paths: a template already registered
// there stays, whoever put it there. Build relies on this, as it calls in each time.
void DailyTaskViewTemplate::RegisterTemplates() {
    if (!Platform::Engine::Resources::HasTemplate(DailyTaskPresenter::TemplatePath)) {
        Platform::Engine::Resources::RegisterTemplate(DailyTaskPresenter::TemplatePath, &BuildCard);
    }
    if (!Platform::Engine::Resources::HasTemplate(OutOfDailysPresenter::TemplatePath)) {
        Platform::Engine::Resources::RegisterTemplate(OutOfDailysPresenter::TemplatePath, &BuildOutOfDailies);
    }
    DailyTaskRewardUIRoot::RegisterTemplate();
}

DailyTaskView& DailyTaskViewTemplate::Build(Transform& popups) {
    RegisterTemplates();
    auto* root = GameObject::Create(DailyTaskView::PopupName, &popups);
    auto& rect = root->AddComponent<RectTransform>();
    rect.Stretch();
    // Made before the panel so that it lies behind it. Its raycasts are left on, so taps beside
    // the panel end here instead of reaching what is under the popup; no listener is attached, so
    // they do not close it.
    auto& shade =
        UiFactory::CreateImage(rect, "Background", Vector2(1080, 1920), Color(0.05F, 0.07F, 0.12F, 0.7F));
    shade.GetRectTransform()->Stretch();
    // Should the view be enabled at this point, it has neither containers nor services yet, and
    // its null checks then leave nothing to do.
    auto& view = root->AddComponent<DailyTaskView>();

    auto& panel = UiFactory::CreateImage(rect, "Panel", Vector2(1000, 1400), Color(0.55F, 0.78F, 0.9F, 1),
                                         RoundedPanel());
    panel.SetType(Platform::Ui::Image::Type::Sliced);
    Place(*panel.GetRectTransform(), Vector2(0, -60), Vector2(1000, 1400));
    auto& inside = panel.GetTransform();
    Term(inside, "Title", "Popups/Events/Title", 72, Vector2(0, 610), Vector2(700, 110));
    // Captures the plain pointer by value: the button is a descendant of root, so it does not
    // outlive it. Going inactive is also what the back button does.
    UI::TemplateParts::CloseButton(inside, Vector2(410, 610)).OnClick().AddListener([root] {
        root->SetActive(false);
    });

    auto& daily = UiFactory::CreateRect(inside, "DailyTaskContainer", Vector2(kCardWidth, kCardHeight));
    // Both containers take the same place and size, since they are shown in turn. Seen from the
    // panel's centre they reach up to 500, below the title, whose box ends at 555.
    Place(daily, Vector2(0, -40), Vector2(kCardWidth, kCardHeight));
    auto& events = UiFactory::CreateRect(inside, "EventsContainer", Vector2(kCardWidth, kCardHeight));
    Place(events, Vector2(0, -40), Vector2(kCardWidth, kCardHeight));
    auto& column = events.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    column.SetSpacing(24);
    column.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    // With control and expansion off, the layout only stacks the event elements from the top, 24
    // apart, and each keeps the size it brings along.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    // Matches an empty events container; UpdateContainersActivity decides anew at each enabling.
    events.GetGameObject().SetActive(false);
    view.DailyTaskContainer = &daily.GetTransform();
    view.EventsContainer = &events.GetTransform();
    // Needs the registration at the top of this function: both paths must be known before they are
    // loaded.
    view.dailyTaskCardTemplate = Platform::Engine::Resources::LoadTemplate(DailyTaskPresenter::TemplatePath);
    view.outOfDailtyTasksTemplate =
        Platform::Engine::Resources::LoadTemplate(OutOfDailysPresenter::TemplatePath);
    // Only after all references are set, so the next enabling finds the view complete.
    root->SetActive(false);
    return view;
}

void DailyTaskViewTemplate::BuildRewardsPopup(Transform& popups) {
    auto* root = GameObject::Create(DailyTaskRewardView::PopupName, &popups);
    auto& rect = root->AddComponent<RectTransform>();
    rect.Stretch();
    auto& view = root->AddComponent<DailyTaskRewardView>();
    // Starts with alpha 0, unlike the shade of the events popup, and goes to the view as
    // Background so that it can be faded in. Every graphic inside the box has raycasts off, so a
    // tap anywhere is left to this full-size image.
    auto& shade =
        UiFactory::CreateImage(rect, "Background", Vector2(1080, 1920), Color(0.05F, 0.07F, 0.12F, 0));
    shade.GetRectTransform()->Stretch();
    view.Background = &shade;

    auto& box = UiFactory::CreateImage(rect, "Box", Vector2(960, 1100), kPaper, RoundedPanel());
    box.SetType(Platform::Ui::Image::Type::Sliced);
    box.SetRaycastTarget(false);
    auto& inside = box.GetTransform();
    view.Box = &box.GetGameObject();
    view.TitleText =
        &Term(inside, "TitleText", "Popups/DailyTaskRewards/Title", 64, Vector2(0, 450), Vector2(860, 100));
    view.InfoText =
        &Term(inside, "InfoText", "Popups/DailyTaskRewards/Info", 40, Vector2(0, 360), Vector2(860, 90));
    auto& burst = UiFactory::CreateImage(inside, "BurstImage", Vector2(460, 460), Color(1, 0.85F, 0.4F, 1),
                                         RoundedPanel());
    burst.SetType(Platform::Ui::Image::Type::Sliced);
    // Same centre as the chest below; at 460 against 300 it shows 80 beyond the chest on each
    // side.
    Place(*burst.GetRectTransform(), Vector2(0, 90), Vector2(460, 460));
    burst.SetRaycastTarget(false);
    view.BurstImage = &burst;
    // Both sprites are set before the chest image is made, because that image takes its first
    // picture from the view.
    view.CloesdChest = Platform::Ui::Sprite::Create("Icons/ChestClosed");
    view.OpenChest = Platform::Ui::Sprite::Create("Icons/ChestOpen");
    auto& chest =
        UiFactory::CreateImage(inside, "ChestImage", Vector2(300, 300), Color::White(), view.CloesdChest);
    Place(*chest.GetRectTransform(), Vector2(0, 90), Vector2(300, 300));
    chest.SetRaycastTarget(false);
    view.ChestImage = &chest;
    // A marker without a graphic: only its position counts. It lies 240 below the chest's start,
    // from 90 down to -150.
    auto& target = UiFactory::CreateRect(inside, "ChestTargetPos", Vector2(10, 10));
    Place(target, Vector2(0, -150), Vector2(10, 10));
    view.ChestTargetPos = &target.GetGameObject();
    // Empty until Setup fills it. Six slots of 130 with gaps of 14 take 850 of the 900; seven
    // would need 994.
    auto& tray = UiFactory::CreateRect(inside, "ItemTray", Vector2(900, 140));
    Place(tray, Vector2(0, -330), Vector2(900, 140));
    UI::TemplateParts::CenteredRow(tray, 14);
    view.ItemTray = &tray.GetTransform();
    // Larger than on the card, and again kept outside the tray, so that the row holds nothing but
    // the rewards of the chain.
    view.RewardPresenterTemplate = &RewardSlot(inside, "RewardTemplate", 130);
    // Only a graphic: any tap closes.
    auto& accept = UiFactory::CreateImage(inside, "AcceptButton", Vector2(380, 120), kGreen, RoundedPanel());
    accept.SetType(Platform::Ui::Image::Type::Sliced);
    accept.SetRaycastTarget(false);
    Place(*accept.GetRectTransform(), Vector2(0, -480), Vector2(380, 120));
    Term(accept.GetTransform(), "Label", "Common/OK", 48, Vector2(0, 0), Vector2(380, 120), Color::White());
    // Handed over as a transform, since the view can move or scale it but has no button to listen
    // to.
    view.acceptButton = &accept.GetTransform();
    root->SetActive(false);
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
