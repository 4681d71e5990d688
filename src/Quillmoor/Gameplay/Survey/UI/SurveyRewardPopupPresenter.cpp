/*
 * Builds and runs the popup that pays out a survey reward. Build creates the object tree in code
 * and fills the public references, while InjectDependencies supplies the collaborators, each of
 * which may be absent. Present drives one showing: it sets the amount, plays the opening
 * animation, waits for a choice, then claims the reward and closes unless the popup was hidden.
 * The popup can be destroyed while these coroutines are suspended, so they test an ObjectRef to it
 * after a wait before using its members again.
 */
#include "Quillmoor/Gameplay/Survey/UI/SurveyRewardPopupPresenter.h"

#include <exception>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Survey/SurveyController.h"
#include "Quillmoor/UI/Core/PopupChoice.h"
#include "Quillmoor/UI/Core/PopupFrame.h"
#include "Quillmoor/UI/Core/SimplePopupAnimator.h"
#include "Quillmoor/UI/Core/TemplateParts.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey::UI {
namespace {

using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::Color;
using Platform::Ui::UiFactory;
namespace Parts = Quillmoor::UI::TemplateParts;

const Color Paper(1.0F, 0.98F, 0.94F, 1.0F);
const Color Row(0.96F, 0.91F, 0.82F, 1.0F);
const Color Green(0.36F, 0.7F, 0.38F, 1);

// The words come from the localization term attached here, not from the caller; the returned label
// is for further styling.
Platform::Ui::Text& Term(Transform& parent, const std::string& name, const char* term, float fontSize,
                         Vector2 size, Vector2 position) {
    auto& text = Parts::Label(parent, name, fontSize, size, position);
    text.SetRaycastTarget(false);
    Platform::Localization::Localize::AttachTo(text, term);
    return text;
}

// A rect's position is that of its pivot, which need not be its middle, so the centre is taken
// halfway between two opposite corners: (0, 0) and (4, 2) give (2, 1). An anchor that is no rect
// gives its plain position.
Vector3 CentreOf(const Transform& anchor) {
    if (const auto* rect = dynamic_cast<const Platform::Ui::RectTransform*>(&anchor)) {
        const auto corners = rect->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5F;
    }
    return anchor.Position();
}

}  // namespace

void SurveyRewardPopupPresenter::Awake() {
    *simplePopupAnimator_ = GetComponent<Quillmoor::UI::SimplePopupAnimator>();
}

void SurveyRewardPopupPresenter::Setup(
    std::shared_ptr<Quillmoor::UI::ResourceHeaderPresenter> resourceHeaderPresenter,
    std::shared_ptr<SurveyController> surveyController,
    std::shared_ptr<VisualEffects::IEffectSpawner> effectSpawner) {
    *resourceHeaderPresenter_ = std::move(resourceHeaderPresenter);
    *surveyController_ = std::move(surveyController);
    *effectSpawner_ = std::move(effectSpawner);
}

void SurveyRewardPopupPresenter::InjectDependencies(Platform::Di::Container& container) {
    PresentableBase::InjectDependencies(container);
    // No binding is required here: Setup stores a null as it is, and the code that uses the three
    // services tests for it.
    Setup(container.TryResolve<Quillmoor::UI::ResourceHeaderPresenter>(),
          container.TryResolve<SurveyController>(), container.TryResolve<VisualEffects::IEffectSpawner>());
}

Platform::Async::Task<> SurveyRewardPopupPresenter::Present(const Payload& payload) {
    // After a co_await the popup may be gone and "this" with it; self is what can still be asked.
    const Platform::Engine::ObjectRef<SurveyRewardPopupPresenter> self(this);
    // A copy of the pointer, because payload is only a reference and the caller's object may not
    // last beyond the first suspension.
    const std::shared_ptr<const SurveyRewardModel> reward = payload.Reward;
    // Read once, so that the warning and the later decision to pay rest on the same answer.
    const bool installed = static_cast<bool>(*surveyController_);
    if (!installed) {
        TWDebug::LogWarning(NotInstalledMessage);
    }
    // Ends the header's time in front of the popup when the presentation ends, however it ends.
    Platform::Async::TaskCompletionSource<> presentation;
    // The handler only keeps the exception, so the header is released first on every path and the
    // logging follows. The exception does not leave Present: its caller sees a normal end.
    std::exception_ptr failure;
    try {
        if (!GetGameObject().ActiveSelf()) {
            GetGameObject().SetActive(true);
        }
        InitializeVisualisation(reward);
        if (const auto header = *resourceHeaderPresenter_) {
            header->BringResourceHeaderInFront(presentation.GetTask());
        }
        // A second look-up for when Awake has left the reference empty. If there is still no
        // animator, the popup simply appears without an opening animation.
        if (!*simplePopupAnimator_) {
            *simplePopupAnimator_ = GetComponent<Quillmoor::UI::SimplePopupAnimator>();
        }
        if (auto* animator = simplePopupAnimator_->Get()) {
            co_await animator->Animate(true);
        }
        // The popup may have been destroyed or hidden during the opening animation. self is tested
        // first, since GetGameObject needs a living popup.
        if (self && GetGameObject().ActiveSelf()) {
            // The back button hides the popup at once and pays nothing: the reward stays pending.
            const auto choice = Quillmoor::UI::AwaitPopupChoice(
                {ClaimRewardButton.Get(), CloseButton.Get(), Background.Get(), &GetGameObject()});
            const Quillmoor::UI::PopupChoice which = co_await choice;
            // The player can take any length of time to choose, so self is tested once more before
            // the members are used.
            if (which != Quillmoor::UI::PopupChoice::Hidden && self) {
                if (installed && reward) {
                    co_await ClaimReward(reward);
                }
                // Claiming waits for the flight and a pause, during which the popup may also have
                // gone.
                if (self) {
                    co_await EndPresentation();
                }
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    presentation.TrySetResult();
    if (failure) {
        // Passes the popup through self and not "this", which may no longer be valid at this
        // point.
        TWDebug::LogException(failure, self.Get());
    }
}

void SurveyRewardPopupPresenter::InitializeVisualisation(
    const std::shared_ptr<const SurveyRewardModel>& reward) {
    if (auto* group = RewardContainerCanvasGroup.Get()) {
        // Undoes the fade of an earlier claim: closing only deactivates the popup, so without this
        // a second showing would open with an invisible reward.
        group->SetAlpha(1);
    }
    // Without a reward the layout's amount stays: the gems a survey pays.
    if (auto* amount = RewardAmount.Get(); amount != nullptr && reward) {
        amount->SetText(std::to_string(reward->Gems));
    }
}

Platform::Async::Task<> SurveyRewardPopupPresenter::ClaimReward(
    std::shared_ptr<const SurveyRewardModel> reward) {
    // The claim is made before any animation, so it does not depend on the flight reaching its end
    // or on the popup staying open.
    if (const auto controller = *surveyController_) {
        controller->ClaimReward(reward->Identifier);
    }
    co_await VisualizeRewardClaiming(std::move(reward));
}

// Fades the reward out while the gems fly from it to the header, then pauses. Without a spawner, a
// header or a gem target the flight is left out and the pause remains. The reward must not be
// null, as its gem count is read for the flight; Present checks this before claiming.
Platform::Async::Task<> SurveyRewardPopupPresenter::VisualizeRewardClaiming(
    std::shared_ptr<const SurveyRewardModel> reward) {
    const Platform::Engine::ObjectRef<SurveyRewardPopupPresenter> self(this);
    if (auto* group = RewardContainerCanvasGroup.Get()) {
        // Not awaited, so the fade runs alongside the flight; the link ties the tween to the
        // object it fades.
        Platform::Tween::Fade(*group, 0.0F, FadeSeconds).SetLink(group->GetGameObject());
    }
    // Local copies keep the spawner and the header alive through the wait, even if the popup and
    // its members are destroyed meanwhile.
    const auto effects = *effectSpawner_;
    const auto header = *resourceHeaderPresenter_;
    auto* target =
        header ? header->GetResourceTransform(Quillmoor::UI::ResourceHeaderPresenter::GemsId) : nullptr;
    if (effects && target != nullptr) {
        // With no container to start from, the gems leave from the popup itself.
        const Transform& from =
            RewardContainerCanvasGroup ? RewardContainerCanvasGroup->GetTransform() : GetTransform();
        if (auto* flyer = effects->SpawnFlyer(
                GemsFlyerType, reward->Gems, VisualEffects::EffectSpawner::CanvasToWorld(CentreOf(from)),
                VisualEffects::EffectSpawner::CanvasToWorld(CentreOf(*target)))) {
            co_await flyer->ToTask();
        }
    }
    if (self) {
        co_await Platform::Async::Delay(AfterFlightMs);
    }
}

// The object is deactivated only after the closing animation, which would otherwise not be seen.
// It is kept rather than destroyed, and Present activates it again for the next showing.
Platform::Async::Task<> SurveyRewardPopupPresenter::EndPresentation() {
    const Platform::Engine::ObjectRef<SurveyRewardPopupPresenter> self(this);
    if (auto* animator = simplePopupAnimator_->Get()) {
        co_await animator->Animate(false);
    }
    if (self) {
        GetGameObject().SetActive(false);
    }
}

SurveyRewardPopupPresenter& SurveyRewardPopupPresenter::Build(Transform& popups) {
    auto* root = Platform::Engine::GameObject::Create(PopupName, &popups);
    root->AddComponent<Platform::Ui::RectTransform>().Stretch();
    root->AddComponent<Platform::Ui::PlayableDirector>();
    // Added before the presenter, so that the presenter's Awake can find it on the same object.
    auto& animator = root->AddComponent<Quillmoor::UI::SimplePopupAnimator>();
    animator.OpenTimeline = Platform::Ui::TimelineAsset::Create("SurveyRewardOpen", AnimationSeconds);
    animator.CloseTimeline = Platform::Ui::TimelineAsset::Create("SurveyRewardClose", AnimationSeconds);
    auto& popup = root->AddComponent<SurveyRewardPopupPresenter>();

    const Vector2 panelSize(900, 980);
    const auto frame = Quillmoor::UI::BuildPopupFrame(root->GetTransform(), panelSize, Paper);
    popup.Background = &frame.Background.GetGameObject();
    auto& panel = frame.Panel;
    auto& content = panel.GetTransform();
    Term(content, "Title", TitleTerm, 54, Vector2(620, 150), Vector2(0, 370))
        .SetFontStyle(Platform::Ui::FontStyle::Bold);
    Term(content, "Text", TextTerm, 42, Vector2(780, 200), Vector2(0, 210));

    auto& reward =
        UiFactory::CreateImage(content, "RewardContainer", Vector2(460, 240), Row, Parts::RoundedPanel());
    reward.SetType(Platform::Ui::Image::Type::Sliced);
    reward.SetRaycastTarget(false);
    reward.GetRectTransform()->SetAnchoredPosition(Vector2(0, -60));
    popup.RewardContainerCanvasGroup = &reward.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    auto& gem = UiFactory::CreateImage(reward.GetTransform(), "GemIcon", Vector2(170, 170), Color::White(),
                                       Platform::Ui::Sprite::Create("Resources/Gems"));
    // Measured from the row's centre, with centred pivots, the icon spans -185 to -15 and the
    // amount 0 to 220, so they stand side by side within the row's -230 to 230.
    gem.GetRectTransform()->SetAnchoredPosition(Vector2(-100, 0));
    gem.SetPreserveAspect(true);
    gem.SetRaycastTarget(false);
    auto& amount =
        Parts::Label(reward.GetTransform(), "RewardAmount", 96, Vector2(220, 160), Vector2(110, 0));
    amount.SetFontStyle(Platform::Ui::FontStyle::Bold);
    amount.SetRaycastTarget(false);
    // The amount shown until a reward is presented; InitializeVisualisation then writes that
    // reward's own gems over it.
    amount.SetText(std::to_string(SurveyController::RewardGems));
    popup.RewardAmount = &amount;

    // The buttons sit on the popup itself, over the panel, where automation finds them by a short path.
    popup.ClaimRewardButton = &Parts::LabelledButton(root->GetTransform(), "ClaimRewardButton", ClaimTerm,
                                                     Vector2(0, -360), {Vector2(560, 130), Green, 46});
    // Takes the panel's size because its parent is the stretched root, whose own corners are not
    // the panel's.
    popup.CloseButton = &Parts::CornerCloseButton(root->GetTransform(), panelSize);
    return popup;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::UI
