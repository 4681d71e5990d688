/*
 * Runs the invite rewards popup: it rebuilds the reward rows, opens with them growing in, waits
 * for a tap, asks for the invite window if the invite button was chosen, and closes. Build makes
 * the whole tree in code and wires the popup, the row collection and the progress view together.
 * Setup then injects the collection and the progress view, so it has to run after Build and before
 * Present. Present owns the closing as well, and gets there after a failure too.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesRewardsPopupPresenter.h"

#include <exception>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/IncentivizedInvitesProgressionPresenter.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesRewardPresenter.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesRewardsCollectionPresenter.h"
#include "Quillmoor/UI/Core/PopupChoice.h"
#include "Quillmoor/UI/Core/PopupFrame.h"
#include "Quillmoor/UI/Core/SimplePopupAnimator.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {
namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
namespace Parts = Quillmoor::UI::TemplateParts;

const Color Paper(1.0F, 0.98F, 0.94F, 1.0F);
const Color Row(0.96F, 0.91F, 0.82F, 1.0F);
// Marks the two buttons that act, claim and invite; the progress bar and the info button are blue.
const Color Green(0.36F, 0.7F, 0.38F, 1);
const Color Blue(0.33F, 0.55F, 0.86F, 1);
const Color Gold(0.98F, 0.76F, 0.25F, 1);

// The text is taken out of raycasts so that it does not catch taps meant for what lies beneath it.
Platform::Ui::Text& Term(Transform& parent, const std::string& name, const char* term, float fontSize,
                         Vector2 size, Vector2 position,
                         Platform::Ui::TextAnchor alignment = Platform::Ui::TextAnchor::MiddleCenter) {
    auto& text = Parts::Label(parent, name, fontSize, size, position, alignment);
    text.SetRaycastTarget(false);
    Platform::Localization::Localize::AttachTo(text, term);
    return text;
}

// A text whose term takes the "AMOUNT" parameter.
Platform::Localization::LocalizationParamsManager& AmountText(
    Transform& parent, const std::string& name, const char* term, float fontSize, Vector2 size,
    Vector2 position, Platform::Ui::TextAnchor alignment = Platform::Ui::TextAnchor::MiddleCenter) {
    auto& text = Parts::Label(parent, name, fontSize, size, position, alignment);
    text.SetRaycastTarget(false);
    // Added before the term is attached, so the manager is already on the object by then. It is
    // returned in place of the text because what the presenters set later is the parameter, not
    // the string.
    auto& params = text.GetGameObject().AddComponent<Platform::Localization::LocalizationParamsManager>();
    Platform::Localization::Localize::AttachTo(text, term);
    return params;
}

// Builds the row that the collection clones. From the row's centre, the requirement spans -360 to
// -60, the energy icon -15 to 55, and the reward text starts at 195 - 125 = 70. Both texts are
// aligned left, so a longer number grows to the right and the starts of the columns stay in line.
InvitesRewardPresenter& RewardRowTemplate(Transform& parent) {
    auto& row =
        UiFactory::CreateImage(parent, "RewardTemplate", Vector2(760, 120), Row, Parts::RoundedPanel());
    row.SetType(Platform::Ui::Image::Type::Sliced);
    row.SetRaycastTarget(false);
    auto& presenter = row.GetGameObject().AddComponent<InvitesRewardPresenter>();
    presenter.RequirementText =
        &AmountText(row.GetTransform(), "RequirementText", InvitesRewardsPopupPresenter::RequirementTerm, 40,
                    Vector2(300, 90), Vector2(-210, 0), Platform::Ui::TextAnchor::MiddleLeft);
    auto& energy = UiFactory::CreateImage(row.GetTransform(), "EnergyIcon", Vector2(70, 70), Color::White(),
                                          Platform::Ui::Sprite::Create("Resources/Energy"));
    energy.GetRectTransform()->SetAnchoredPosition(Vector2(20, 0));
    energy.SetPreserveAspect(true);
    energy.SetRaycastTarget(false);
    presenter.RewardText =
        &AmountText(row.GetTransform(), "RewardText", InvitesRewardsPopupPresenter::RewardTerm, 40,
                    Vector2(250, 90), Vector2(195, 0), Platform::Ui::TextAnchor::MiddleLeft);
    auto& check = UiFactory::CreateImage(row.GetTransform(), "Checkmark", Vector2(80, 80), Color::White(),
                                         Platform::Ui::Sprite::Create("Icons/Check"));
    check.GetRectTransform()->SetAnchoredPosition(Vector2(330, 0));
    check.SetPreserveAspect(true);
    check.SetRaycastTarget(false);
    // Off by default; the row's UpdateVisualisation turns it on for a claimed tier.
    check.GetGameObject().SetActive(false);
    presenter.Checkmark = &check.GetGameObject();
    // Keeps the template from appearing as a tier of its own; each clone is activated after it is
    // made.
    row.GetGameObject().SetActive(false);
    return presenter;
}

// Builds every part the progress view can show, including ones that share a place: the info and
// claim buttons both sit at (0, -80), and the notification lies over the bar's line at y 60.
// Showing the right ones at the right time is left to the view, so a new part here needs the same
// care.
IncentivizedInvitesProgressionPresenter& Progression(Transform& panel) {
    auto& rect = UiFactory::CreateRect(panel, "Progression", Vector2(800, 300));
    rect.SetAnchoredPosition(Vector2(0, -110));
    auto& view = rect.GetGameObject().AddComponent<IncentivizedInvitesProgressionPresenter>();
    // This popup is where the info button would lead.
    view.ShouldDisplayInfoButton = false;

    // Used as a display only: interaction is off and the handle is hidden, so the player cannot
    // drag the progress.
    auto& slider = UiFactory::CreateSlider(rect.GetTransform(), "ProgressSlider", Vector2(440, 56));
    slider.GetRectTransform()->SetAnchoredPosition(Vector2(-170, 60));
    slider.SetInteractable(false);
    if (auto* handle = slider.GetTransform().Find("Handle Slide Area")) {
        handle->GetGameObject().SetActive(false);
    }
    // The fill and its image are looked up and checked one by one; if either is missing, the bar
    // just keeps its default colour.
    if (auto* fill = slider.FillRect()) {
        if (auto* image = fill->GetGameObject().GetComponent<Platform::Ui::Image>()) {
            image->SetColor(Blue);
        }
    }
    view.ProgressSlider = &slider;
    // The group fades the bar and everything under it with one alpha value.
    view.ProgressBarCanvasGroup = &slider.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    // On the bar, so it fades with it.
    auto& count = Parts::Label(slider.GetTransform(), "ProgressBarText", 40, Vector2(300, 56), Vector2(0, 0),
                               Platform::Ui::TextAnchor::MiddleCenter, Color::White());
    count.SetRaycastTarget(false);
    view.ProgressBarText = &count;

    // The bar ends at -170 + 220 = 50 and this container begins at 230 - 150 = 80, which leaves a
    // gap of 30 between them. It has a canvas group of its own, so it can fade apart from the bar.
    auto& reward = UiFactory::CreateRect(rect.GetTransform(), "RewardContainer", Vector2(300, 110));
    reward.SetAnchoredPosition(Vector2(230, 60));
    view.RewardContainer = &reward.GetGameObject();
    view.RewardContainerCanvasGroup = &reward.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    auto& icon = UiFactory::CreateImage(reward.GetTransform(), "RewardIcon", Vector2(90, 90), Color::White(),
                                        Platform::Ui::Sprite::Create("Resources/Energy"));
    icon.GetRectTransform()->SetAnchoredPosition(Vector2(-100, 0));
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    view.RewardIcon = &icon;
    view.RewardText =
        &AmountText(reward.GetTransform(), "RewardText", InvitesRewardsPopupPresenter::RewardTerm, 38,
                    Vector2(220, 90), Vector2(50, 0), Platform::Ui::TextAnchor::MiddleLeft);

    // Created with an empty term, as its label is a plain letter that is not localized; the label
    // is then found by name and set directly. The button is built although this popup switches it
    // off, so the view's reference is filled.
    auto& info = Parts::LabelledButton(rect.GetTransform(), "RewardInfoButton", "", Vector2(0, -80),
                                       {Vector2(110, 110), Blue, 50});
    if (auto* label = info.GetTransform().Find("Label")) {
        if (auto* text = label->GetGameObject().GetComponent<Platform::Ui::Text>()) {
            text->SetText("i");
        }
    }
    view.RewardInfoButton = &info;
    view.RewardClaimButton = &Parts::LabelledButton(rect.GetTransform(), "RewardClaimButton",
                                                    InvitesRewardsPopupPresenter::ClaimTerm, Vector2(0, -80),
                                                    {Vector2(400, 120), Green, 44});

    auto& note = UiFactory::CreateImage(rect.GetTransform(), "CompleteNotification", Vector2(600, 130), Gold,
                                        Parts::RoundedPanel());
    note.SetType(Platform::Ui::Image::Type::Sliced);
    note.SetRaycastTarget(false);
    note.GetRectTransform()->SetAnchoredPosition(Vector2(0, 60));
    view.CompleteNotification = &note.GetGameObject();
    view.CompleteNotificationCanvasGroup = &note.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    view.CompleteNotificationText =
        &AmountText(note.GetTransform(), "CompleteNotificationText",
                    InvitesRewardsPopupPresenter::ClaimedTerm, 42, Vector2(560, 110), Vector2(0, 0));
    // Hidden from the start, since it would otherwise cover the bar.
    note.GetGameObject().SetActive(false);
    return view;
}

}  // namespace

void InvitesRewardsPopupPresenter::Setup(std::shared_ptr<Quillmoor::UI::UIController> uiController,
                                         Platform::Di::Container& container) {
    *uiController_ = std::move(uiController);
    // The collection and the progress view are components with dependencies of their own, so they
    // are injected here by hand. Either may be absent. The container is used only during this call
    // and not stored.
    if (auto* collection = RewardsCollectionPresenter.Get()) {
        container.Inject(*collection);
    }
    if (auto* progression = ProgressionPresenter.Get()) {
        container.Inject(*progression);
    }
}

void InvitesRewardsPopupPresenter::InjectDependencies(Platform::Di::Container& container) {
    PresentableBase::InjectDependencies(container);
    Setup(container.TryResolve<Quillmoor::UI::UIController>(), container);
}

// The task lasts for the whole showing: it ends only when the popup has been closed and hidden, or
// was destroyed on the way.
Platform::Async::Task<> InvitesRewardsPopupPresenter::Present(const Payload& /*payload*/) {
    const Platform::Engine::ObjectRef<InvitesRewardsPopupPresenter> self(this);
    // Carried out of the catch block, where co_await is not allowed, so that the closing below can
    // still be awaited.
    std::exception_ptr failure;
    try {
        // Showing the popup shows its bar, which counts new referred users itself.
        if (!GetGameObject().ActiveSelf()) {
            GetGameObject().SetActive(true);
        }
        // Both tasks are created before either is awaited, so the rows come in while the popup
        // opens and not after it. Without an animator a completed task takes its place, and only
        // the rows are waited for.
        const auto rewards = PresentRewards();
        const auto open = Animator ? Animator->Animate(true) : Platform::Async::Task<>::CompletedTask();
        co_await Platform::Async::WhenAll(rewards, open);
        // As the first entry, the invite button is the one whose tap counts as Main; the other two
        // only close the popup.
        const auto choice =
            Quillmoor::UI::AwaitPopupChoice({InviteFriendButton.Get(), CloseButton.Get(), Background.Get()});
        const Quillmoor::UI::PopupChoice which = co_await choice;
        // The popup can be destroyed while it waits for a tap, so self is tested before a member
        // is called.
        if (which == Quillmoor::UI::PopupChoice::Main && self) {
            OpenFriendInvitePopup();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Passes self.Get() and not this, because the presenter may be gone by the time the
        // failure is logged.
        TWDebug::LogException(failure, self.Get());
    }
    if (self) {
        co_await EndPresentation();
    }
}

// Builds the rows before the delay, at zero scale, so they are in place but unseen while the popup
// starts to open; AnimateIn then makes them visible.
Platform::Async::Task<> InvitesRewardsPopupPresenter::PresentRewards() {
    const Platform::Engine::ObjectRef<InvitesRewardsPopupPresenter> self(this);
    if (auto* collection = RewardsCollectionPresenter.Get()) {
        collection->Initialize();
    }
    // This delay takes no cancellation token and so runs to its end even if the popup is
    // destroyed; the check after it stops the task in that case.
    co_await Platform::Async::Delay(RowsDelayMs);
    if (!self) {
        co_return;
    }
    // Fetched afresh, since the collection may have been destroyed during the delay.
    if (auto* collection = RewardsCollectionPresenter.Get()) {
        co_await collection->AnimateIn();
    }
}

// Called before EndPresentation, so the invite window is requested while this popup is still up.
// The local copy of the pointer keeps the controller alive for the call.
void InvitesRewardsPopupPresenter::OpenFriendInvitePopup() {
    if (const auto popups = *uiController_) {
        popups->ShowPopup(InviteWindowName);
    }
}

// Without an animator the popup is hidden at once. The object is deactivated after the animation,
// and the next Present activates it again.
Platform::Async::Task<> InvitesRewardsPopupPresenter::EndPresentation() {
    const Platform::Engine::ObjectRef<InvitesRewardsPopupPresenter> self(this);
    if (auto* animator = Animator.Get()) {
        co_await animator->Animate(false);
    }
    if (self) {
        GetGameObject().SetActive(false);
    }
}

// Creates the popup under the given parent and returns it fully wired but not injected; the
// services come later through InjectDependencies.
InvitesRewardsPopupPresenter& InvitesRewardsPopupPresenter::Build(Transform& popups) {
    auto* root = Platform::Engine::GameObject::Create(PopupName, &popups);
    root->AddComponent<Platform::Ui::RectTransform>().Stretch();
    root->AddComponent<Platform::Ui::PlayableDirector>();
    auto& animator = root->AddComponent<Quillmoor::UI::SimplePopupAnimator>();
    animator.OpenTimeline = Platform::Ui::TimelineAsset::Create("InvitesRewardsOpen", AnimationSeconds);
    animator.CloseTimeline = Platform::Ui::TimelineAsset::Create("InvitesRewardsClose", AnimationSeconds);
    auto& popup = root->AddComponent<InvitesRewardsPopupPresenter>();
    popup.Animator = &animator;

    const Vector2 panelSize(900, 1200);
    // The same size goes to the frame and to the corner close button, so the two stay aligned when
    // it changes.
    const auto frame = Quillmoor::UI::BuildPopupFrame(root->GetTransform(), panelSize, Paper);
    popup.Background = &frame.Background.GetGameObject();
    auto& panel = frame.Panel;
    auto& content = panel.GetTransform();
    Term(content, "Title", TitleTerm, 58, Vector2(680, 110), Vector2(0, 505))
        .SetFontStyle(Platform::Ui::FontStyle::Bold);
    Term(content, "Text", TextTerm, 38, Vector2(780, 150), Vector2(0, 385));

    auto& rewards = UiFactory::CreateRect(content, "Rewards", Vector2(780, 280));
    rewards.SetAnchoredPosition(Vector2(0, 160));
    auto& layout = rewards.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    layout.SetSpacing(20);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::UpperCenter);
    // With control and forced expansion both off, the rows keep the template's 760 by 120 and are
    // packed from the top. With the spacing of 20, each row starts 140 below the one before it.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& collection = rewards.GetGameObject().AddComponent<InvitesRewardsCollectionPresenter>();
    popup.RewardsCollectionPresenter = &collection;
    // The row template waits hidden beside the list.
    auto& templates = UiFactory::CreateRect(content, "Templates", Vector2(10, 10));
    // Placed under a parent of its own and not under the list, so the layout group gives it no
    // slot among the rows.
    collection.InstanceTemplate = &RewardRowTemplate(templates.GetTransform());

    // Setup injects the progress view through this reference, and would skip it if it were empty.
    popup.ProgressionPresenter = &Progression(content);
    // Sits clear of the progress view: the claim button there reaches down to -110 - 80 - 60 =
    // -250, while this button's upper edge is at -440 + 65 = -375.
    popup.InviteFriendButton = &Parts::LabelledButton(content, "InviteFriendButton", InviteTerm,
                                                      Vector2(0, -440), {Vector2(560, 130), Green, 46});
    popup.CloseButton = &Parts::CornerCloseButton(content, panelSize);
    return popup;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
