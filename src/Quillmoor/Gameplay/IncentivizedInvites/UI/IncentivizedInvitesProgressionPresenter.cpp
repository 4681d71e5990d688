/*
 * Keeps the reward bar in step with the aggregate through two flows that are started and not
 * awaited. Refresh runs on enabling: it shows the current tier, waits for the invite service, has
 * the controller count pending users and then moves the bar. VisualiseRewardClaiming runs on the
 * ClaimedReward signal; the claim button itself just calls the controller. Both flows share
 * settings_, which sets the bar's upper end and caps its value, so it has to be current before the
 * user count is read. Both can outlast the view and therefore test a reference to it after
 * waiting.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/IncentivizedInvitesProgressionPresenter.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesController.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/Signals.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/UI/InvitesRewardsPopupPresenter.h"
#include "Quillmoor/Social/GetSocial/IGetSocialController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Quillmoor/VisualEffects/EffectSpawner.h"
#include "Quillmoor/VisualEffects/Flyer.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector3;
using Tarnwick::Common::Option;

// The flyer kinds of the effect spawner: 1 is energy.
constexpr int32_t EnergyFlyer = 1;
// Tween lengths are in seconds. The bar takes this long whatever the distance, so a gain of one
// user moves slower than a gain of five.
constexpr float BarSeconds = 1.0F;
constexpr float FadeSeconds = 0.5F;
constexpr float NoteSeconds = 0.25F;
constexpr float NoteHoldSeconds = 1.0F;
constexpr float NoteSmallScale = 0.75F;
// Delay takes whole milliseconds, unlike the tween lengths above.
constexpr int PauseMs = 250;
// Shortest time the old bar value stays in view before newly counted users move it.
constexpr int ReferralWaitMs = 500;

// Flyers start and end at the middle of what is seen. For a rect that is the midpoint of the
// diagonal between corners 0 and 2: (0, 0) and (100, 40) give (50, 20). A transform without a rect
// gives its position.
Vector3 CentreOf(const Platform::Engine::Transform& anchor) {
    if (const auto* rect = dynamic_cast<const Platform::Ui::RectTransform*>(&anchor)) {
        const auto corners = rect->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5F;
    }
    return anchor.Position();
}

}  // namespace

// Stores the services and starts nothing; OnEnable is what reads them. The aggregate and the
// controller are required there, while the other four are tested where they are used.
void IncentivizedInvitesProgressionPresenter::Inject(
    std::shared_ptr<IncentivizedInvitesAggregate> aggregate,
    std::shared_ptr<Social::IGetSocialController> getSocialController,
    std::shared_ptr<IncentivizedInvitesController> controller,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<Quillmoor::UI::UIController> uiController,
    std::shared_ptr<VisualEffects::IEffectSpawner> effects) {
    *aggregate_ = std::move(aggregate);
    *getSocialController_ = std::move(getSocialController);
    *controller_ = std::move(controller);
    *signalBus_ = std::move(signalBus);
    *uiController_ = std::move(uiController);
    *effects_ = std::move(effects);
}

// TryResolve results are passed on unchecked, so a service that did not resolve shows up as a null
// in the tests further down.
void IncentivizedInvitesProgressionPresenter::InjectDependencies(Platform::Di::Container& container) {
    Inject(container.TryResolve<IncentivizedInvitesAggregate>(),
           container.TryResolve<Social::IGetSocialController>(),
           container.TryResolve<IncentivizedInvitesController>(),
           container.TryResolve<Platform::Di::SignalBus>(),
           container.TryResolve<Quillmoor::UI::UIController>(),
           container.TryResolve<VisualEffects::IEffectSpawner>());
}

// Injection has to come before enabling: without the aggregate or the controller nothing is
// subscribed or refreshed, and Inject does not make up for it later.
void IncentivizedInvitesProgressionPresenter::OnEnable() {
    if (!*aggregate_ || !*controller_) {
        return;
    }
    // Listeners come first, so a claim signalled while Refresh is still waiting is already heard.
    AttachListeners();
    Platform::Async::Forget(Refresh(GetCancellationTokenOnDestroy()));
}

void IncentivizedInvitesProgressionPresenter::OnDisable() {
    DetachListeners();
}

void IncentivizedInvitesProgressionPresenter::AttachListeners() {
    // Enabling again must not add a second listener.
    DetachListeners();
    if (auto* claim = RewardClaimButton.Get()) {
        *claimClicked_ = claim->OnClick().Subscribe([this] { ClaimReward(); });
    }
    if (auto* info = RewardInfoButton.Get()) {
        *infoClicked_ = info->OnClick().Subscribe([this] { OpenRewardPopup(); });
    }
    // Without a bus, claiming still works but no claim animation plays.
    if (const auto bus = *signalBus_) {
        *rewardClaimed_ = bus->Subscribe<Signals::ClaimedReward>([this](
                                                                     const Signals::ClaimedReward& claimed) {
            // The reward is handed over as a shared pointer by value, so it stays alive for the
            // whole animation, long after the signal has returned.
            Platform::Async::Forget(VisualiseRewardClaiming(claimed.Reward, GetCancellationTokenOnDestroy()));
        });
    }
}

// Also runs before the first subscription, by way of AttachListeners, so it has to work on
// subscriptions that were never filled.
void IncentivizedInvitesProgressionPresenter::DetachListeners() {
    claimClicked_->Dispose();
    infoClicked_->Dispose();
    rewardClaimed_->Dispose();
}

// With 7 users counted, 5 of them consumed by claimed tiers and 3 required, the result is 2. With
// 9 counted the surplus of 4 is capped at 3, a full bar. The result depends on settings_, so the
// tier must be set before this is called.
int32_t IncentivizedInvitesProgressionPresenter::UsersTowardsCurrentReward() const {
    const auto& aggregate = *aggregate_;
    if (!aggregate) {
        return 0;
    }
    // Without a tier the requirement is 0, which forces the result to 0.
    const int32_t required = settings_->HasValue() ? settings_->GetOrElse({}).UsersRequiredForReward : 0;
    const int32_t towards =
        aggregate->ClaimedReferralUsersCount() - aggregate->ReferralsConsumedByClaimsRewards();
    // The upper bound is kept at 0 or above because std::clamp needs its low bound not to exceed
    // its high bound.
    return std::clamp(towards, 0, std::max(required, 0));
}

// Shows the state as it is now, then brings in new users. Nobody awaits the result, so exceptions
// from any step end in the log here.
Task<> IncentivizedInvitesProgressionPresenter::Refresh(CancellationToken ct) {
    // The view may be destroyed during any wait below. Members are touched after a wait only once
    // this reference has been tested.
    const Platform::Engine::ObjectRef<IncentivizedInvitesProgressionPresenter> self(this);
    // Local copies keep the services alive across the waits and can be used without going through
    // the view.
    const auto aggregate = *aggregate_;
    const auto controller = *controller_;
    const auto getSocial = *getSocialController_;
    std::exception_ptr failure;
    try {
        // Without a tier the view hides; the count below still runs.
        SetRewardToDisplay(aggregate->GetCurrentRewardSettings());
        // The delay and the service update run side by side, so the longer one decides: an update
        // of 200 ms still waits 500, one of 900 ms waits 900.
        std::vector<Task<>> waits{Platform::Async::Delay(ReferralWaitMs, ct)};
        if (getSocial) {
            waits.push_back(getSocial->UpdateReferralUsers(ct));
        }
        co_await Platform::Async::WhenAll(waits);
        // Without pending users the bar stays where Initialize put it.
        if (self && aggregate->HasPendingReferralUsers()) {
            controller->ClaimPendingReferralUsers();
            // The target is read after the claim above, so it reflects the aggregate with the new
            // users counted.
            co_await Platform::Tween::ToTask(AnimateProgressBar(UsersTowardsCurrentReward()), ct);
            if (self) {
                // Newly counted users may have completed a tier, so the button is chosen again,
                // but not before the bar has arrived.
                SetClaimButtonState(aggregate->HasPendingRewards());
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        TWDebug::LogException(failure, self.Get());
    }
}

// Plays a claim in a fixed order: energy flies while the old tier fades out, the note is shown,
// the next tier fades in empty, and the bar fills with users left over. It changes no claim data;
// it follows a claim already made.
Task<> IncentivizedInvitesProgressionPresenter::VisualiseRewardClaiming(
    std::shared_ptr<const IncentivizedInvitesRewardModel> reward, CancellationToken ct) {
    const Platform::Engine::ObjectRef<IncentivizedInvitesProgressionPresenter> self(this);
    const auto aggregate = *aggregate_;
    std::exception_ptr failure;
    try {
        if (!reward) {
            co_return;
        }
        // Both buttons go away for the whole sequence, so a second claim cannot be tapped into the
        // running animation. Info returns with the next tier, claim at the very end.
        SetButtonsState(RewardButtons::None);
        std::vector<Task<>> together;
        const auto effects = *effects_;
        auto* header = ResourceHeader();
        auto* anchor = header != nullptr
                           ? header->GetResourceTransform(Quillmoor::UI::ResourceHeaderPresenter::EnergyId)
                           : nullptr;
        // The flyer is an extra: without a spawner, a header or an energy anchor the fade below
        // still runs alone.
        if (effects && anchor != nullptr) {
            // Without an icon the energy starts from the middle of the view itself.
            const Vector3 from = RewardIcon ? CentreOf(RewardIcon->GetTransform()) : CentreOf(GetTransform());
            if (auto* flyer =
                    effects->SpawnFlyer(EnergyFlyer, reward->MaxEnergyIncrement,
                                        VisualEffects::EffectSpawner::CanvasToWorld(from),
                                        VisualEffects::EffectSpawner::CanvasToWorld(CentreOf(*anchor)))) {
                together.push_back(flyer->ToTask());
            }
        }
        together.push_back(FadeProgressBarAndReward(false, ct));
        co_await Platform::Async::WhenAll(together);
        // This delay gets no token, so a view destroyed meanwhile is noticed by the test after it
        // and not through a cancellation.
        co_await Platform::Async::Delay(PauseMs);
        if (!self) {
            co_return;
        }
        co_await Platform::Tween::ToTask(ShowNotificationText(reward->MaxEnergyIncrement));
        co_await Platform::Async::Delay(PauseMs);
        if (!self) {
            co_return;
        }
        *settings_ = aggregate->GetCurrentRewardSettings();
        // That was the last tier: the view shrinks away and the buttons stay hidden.
        if (!settings_->HasValue()) {
            co_await SetActive(false);
            co_return;
        }
        const IncentivizedInvitesRewardSettings next = settings_->GetOrElse({});
        // The next tier starts at 0 while it is still faded out; leftover users are added by the
        // animation below. With 7 counted, 5 consumed and 10 required, the text goes from 0/10 to
        // 2/10.
        InitializeSlider(next.UsersRequiredForReward, 0);
        SetRewardText(next.MaxEnergyIncrement);
        SetButtonsState(RewardButtons::Info);
        co_await FadeProgressBarAndReward(true, ct);
        co_await Platform::Async::Delay(PauseMs);
        if (!self) {
            co_return;
        }
        // Uses the settings_ replaced above, so the count is capped by the new tier and not by the
        // claimed one.
        co_await Platform::Tween::ToTask(AnimateProgressBar(UsersTowardsCurrentReward()));
        if (self) {
            // Leftover users can already fill the next tier; then the claim button comes up again
            // at once.
            SetClaimButtonState(aggregate->HasPendingRewards());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        TWDebug::LogException(failure, self.Get());
    }
}

void IncentivizedInvitesProgressionPresenter::SetRewardToDisplay(
    const Option<IncentivizedInvitesRewardSettings>& settings) {
    *settings_ = settings;
    Initialize();
}

// Sets everything without animation. An empty tier hides the view and leaves the widgets as they
// were, since there is nothing to show in them.
void IncentivizedInvitesProgressionPresenter::Initialize() {
    GetGameObject().SetActive(settings_->HasValue());
    if (!settings_->HasValue()) {
        return;
    }
    InitializeSlider(settings_->GetOrElse({}).UsersRequiredForReward, UsersTowardsCurrentReward());
    InitializeReward();
}

// The range goes in before the value because SetProgressBarText reads the maximum back from the
// slider; the other way round the text would show the previous tier's total.
void IncentivizedInvitesProgressionPresenter::InitializeSlider(int32_t required, int32_t value) {
    if (auto* slider = ProgressSlider.Get()) {
        slider->SetMinValue(0);
        slider->SetMaxValue(static_cast<float>(required));
    }
    SetProgressBarValue(static_cast<float>(value));
}

void IncentivizedInvitesProgressionPresenter::InitializeReward() {
    SetRewardText(settings_->GetOrElse({}).MaxEnergyIncrement);
    // A missing aggregate counts as nothing to claim, which leaves the info button.
    SetClaimButtonState(*aggregate_ && (*aggregate_)->HasPendingRewards());
}

void IncentivizedInvitesProgressionPresenter::SetRewardText(int32_t value) {
    if (auto* text = RewardText.Get()) {
        text->SetParameterValue("AMOUNT", std::to_string(value), false);
    }
}

// Claim and info share one place: exactly one of them is asked for, never both.
void IncentivizedInvitesProgressionPresenter::SetClaimButtonState(bool canClaimReward) {
    SetButtonsState(canClaimReward ? RewardButtons::Claim : RewardButtons::Info);
}

void IncentivizedInvitesProgressionPresenter::SetButtonsState(RewardButtons state) {
    if (auto* info = RewardInfoButton.Get()) {
        // The info button also obeys the view's own switch, so in the Info state a view with the
        // switch off shows no button at all.
        info->GetGameObject().SetActive(HasFlag(state, RewardButtons::Info) && ShouldDisplayInfoButton);
    }
    if (auto* claim = RewardClaimButton.Get()) {
        claim->GetGameObject().SetActive(HasFlag(state, RewardButtons::Claim));
    }
}

void IncentivizedInvitesProgressionPresenter::SetProgressBarValue(float value) {
    if (auto* slider = ProgressSlider.Get()) {
        slider->SetValue(value);
    }
    // The fraction is cut off, so during the animation 2.9 still reads 2 and a number appears when
    // the bar really reaches it.
    SetProgressBarText(static_cast<int32_t>(value));
}

void IncentivizedInvitesProgressionPresenter::SetProgressBarText(int32_t value) {
    if (auto* text = ProgressBarText.Get()) {
        // The total comes from the slider and not from settings_, so text and bar agree. Without a
        // slider it reads 0, as in "2/0".
        const int32_t maximum = ProgressSlider ? static_cast<int32_t>(ProgressSlider->MaxValue()) : 0;
        text->SetText(fmt::format(fmt::runtime(ProgressFormat), value, maximum));
    }
}

// Starts from wherever the slider stands and sends each step through SetProgressBarValue, so the
// text counts along with the bar.
Platform::Tween::Tween IncentivizedInvitesProgressionPresenter::AnimateProgressBar(int32_t value) {
    auto* slider = ProgressSlider.Get();
    if (slider == nullptr) {
        // Callers await the result, so without a slider they get a tween that ends at once.
        return Platform::Tween::Tweens::DelayedCall(0, [] {});
    }
    const Platform::Engine::ObjectRef<Platform::Ui::Slider> target(slider);
    const Platform::Engine::ObjectRef<IncentivizedInvitesProgressionPresenter> self(this);
    return Platform::Tween::Tweens::To([target] { return target ? target->Value() : 0.0F; },
                                       [self](float step) {
                                           if (self) {
                                               self->SetProgressBarValue(step);
                                           }
                                       },
                                       static_cast<float>(value), BarSeconds)
        .SetLink(GetGameObject());
}

// Initialize hides the view at once; this hides it with a shrink, and the object is switched off
// after the tween has ended so that the shrink can be seen.
Task<> IncentivizedInvitesProgressionPresenter::SetActive(bool active) {
    if (active) {
        GetTransform().SetLocalScale(Vector3(1, 1, 1));
        GetGameObject().SetActive(true);
        co_return;
    }
    const Platform::Engine::ObjectRef<IncentivizedInvitesProgressionPresenter> self(this);
    auto* parent = dynamic_cast<Platform::Ui::RectTransform*>(GetTransform().Parent());
    // The parent may be missing, be no rect, or vanish during the tween, so the update callback
    // looks it up through this reference each time.
    const Platform::Engine::ObjectRef<Platform::Ui::RectTransform> parentRef(parent);
    auto shrink = Platform::Tween::Scale(GetTransform(), 0.0F, FadeSeconds).SetLink(GetGameObject());
    // The neighbours close the gap while the view shrinks.
    shrink.OnUpdate([parentRef] {
        if (auto* rect = parentRef.Get()) {
            Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
        }
    });
    co_await Platform::Tween::ToTask(shrink);
    if (self) {
        GetGameObject().SetActive(false);
    }
}

// An ordinary function, not a coroutine: the sequence is built during the call and the returned
// task just waits for it. Parts that are not assigned are left out.
Task<> IncentivizedInvitesProgressionPresenter::FadeProgressBarAndReward(bool active, CancellationToken ct) {
    const float alpha = active ? 1.0F : 0.0F;
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    if (auto* bar = ProgressBarCanvasGroup.Get()) {
        sequence.Join(Platform::Tween::Fade(*bar, alpha, FadeSeconds));
    }
    if (auto* group = RewardContainerCanvasGroup.Get()) {
        sequence.Join(Platform::Tween::Fade(*group, alpha, FadeSeconds));
    }
    if (auto* container = RewardContainer.Get()) {
        // The same number serves as alpha and as scale: 1 is opaque at full size, 0 is transparent
        // and shrunk to nothing.
        sequence.Join(Platform::Tween::Scale(container->GetTransform(), alpha, FadeSeconds));
    }
    sequence.SetLink(GetGameObject());
    return Platform::Tween::ToTask(sequence, std::move(ct));
}

// Timeline: 0.25 s growing and fading in, 1 s held, 0.25 s shrinking and fading out, 1.5 s in all.
Platform::Tween::Sequence IncentivizedInvitesProgressionPresenter::ShowNotificationText(int32_t value) {
    if (auto* text = CompleteNotificationText.Get()) {
        text->SetParameterValue("AMOUNT", std::to_string(value), false);
    }
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    auto* note = CompleteNotification.Get();
    // Without a note the empty sequence still gives the caller something to await.
    if (note == nullptr) {
        return sequence;
    }
    const Platform::Engine::ObjectRef<Platform::Engine::GameObject> noteRef(note);
    auto& transform = note->GetTransform();
    // Runs when the sequence plays, not while it is built. The reference is looked up then, as the
    // note may be gone by that time.
    sequence.AppendCallback([noteRef] {
        if (auto* shown = noteRef.Get()) {
            shown->SetActive(true);
            shown->GetTransform().SetLocalScale(Vector3(NoteSmallScale, NoteSmallScale, 1));
        }
    });
    sequence.Append(Platform::Tween::Scale(transform, 1.0F, NoteSeconds));
    if (auto* group = CompleteNotificationCanvasGroup.Get()) {
        // Set right away and not in the callback, so the note is already transparent when it is
        // switched on.
        group->SetAlpha(0);
        // Join runs the fade alongside the scale appended just before it, so each join must
        // directly follow its partner.
        sequence.Join(Platform::Tween::Fade(*group, 1.0F, NoteSeconds));
    }
    sequence.AppendInterval(NoteHoldSeconds);
    sequence.Append(Platform::Tween::Scale(transform, NoteSmallScale, NoteSeconds));
    if (auto* group = CompleteNotificationCanvasGroup.Get()) {
        sequence.Join(Platform::Tween::Fade(*group, 0.0F, NoteSeconds));
    }
    // The object is switched off again, so the next claim starts from a hidden note.
    sequence.AppendCallback([noteRef] {
        if (auto* shown = noteRef.Get()) {
            shown->SetActive(false);
        }
    });
    sequence.SetLink(GetGameObject());
    return sequence;
}

// Leaves the view untouched; the animation starts when the ClaimedReward signal arrives.
void IncentivizedInvitesProgressionPresenter::ClaimReward() {
    if (const auto controller = *controller_) {
        controller->ClaimFirstPendingReward();
    }
}

void IncentivizedInvitesProgressionPresenter::OpenRewardPopup() {
    if (const auto popups = *uiController_) {
        popups->ShowPopup(InvitesRewardsPopupPresenter::PopupName);
    }
}

// The header lives outside this view, so it is searched for on first use and remembered. If it has
// been destroyed since, the reference is empty and the search runs again. The result may be null.
Quillmoor::UI::ResourceHeaderPresenter* IncentivizedInvitesProgressionPresenter::ResourceHeader() {
    if (!*header_) {
        *header_ = Platform::Engine::Object::FindObjectOfType<Quillmoor::UI::ResourceHeaderPresenter>(true);
    }
    return header_->Get();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::UI
