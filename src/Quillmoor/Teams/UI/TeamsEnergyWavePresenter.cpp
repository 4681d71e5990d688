/*
 * Draws the energy wave card in two ways that must agree: at once through SetupState, and as a
 * tween sequence built by AnimateStateChanged. Setup, both buttons and the deadline callback lead
 * to ExecuteStateUpdate, which reads the wave from the controller, plays the difference and
 * schedules the next callback. GetCardState turns a wave and a moment into a card state, and the
 * buttons, fold and timer follow from it. The state on screen is kept in activeCardState_, where
 * the next swap starts. Init must come before Setup, since without a controller the update tasks
 * return at once.
 */
#include "Quillmoor/Teams/UI/TeamsEnergyWavePresenter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "Platform/Async/Forget.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Teams/IReadOnlyTeamsEnergyWave.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveController.h"
#include "Quillmoor/Teams/TeamsEnergyWaveExtensions.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveAvatarsPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveContributorNamePresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveDescriptionPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveExtraAvatarsPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePeoplesPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveSliderRewardPresenter.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/TimeProviderExtensions.h"
#include "Quillmoor/Time/UI/LocalizedDeadlinePresenter.h"
#include "Quillmoor/UI/Common/BooleanSceneObjectGroup.h"
#include "Quillmoor/UI/Common/Layout/ContentOffsetView.h"
#include "Quillmoor/UI/Common/Layout/UIGroupInteractabilityBlocker.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsEnergyWavePresenter::TeamsEnergyWavePresenter() = default;
TeamsEnergyWavePresenter::TeamsEnergyWavePresenter(const TeamsEnergyWavePresenter& other) = default;
TeamsEnergyWavePresenter::~TeamsEnergyWavePresenter() = default;

namespace {

using Ext = TeamsEnergyWaveExtensions;
using State = TeamsEnergyWaveCardState;
using Platform::Async::Task;
using Platform::Tween::Sequence;
using Platform::Tween::Tweens;

// Without a controller the card still tells what one cheer gives.
constexpr int DefaultSingleReward = 2;
// The last step's effects play out before the card swaps.
constexpr float FinalPause = 0.5F;

// `t` is not clamped: a value outside 0 to 1 gives a result outside the two ends.
float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// "" for a member without a profile or a town name.
std::string TownNameOf(const IReadOnlyTeamsEnergyWavePlayerState& member) {
    std::string name;
    // An option is walked like a list of at most one item, so a missing profile leaves the name
    // empty.
    for (const auto& profile : member.Profile()) {
        name = profile->TownName().GetOrElse(std::string());
    }
    return name;
}

}  // namespace

void TeamsEnergyWavePresenter::Init(
    std::shared_ptr<ITeamsEnergyWaveController> energyWaveController,
    std::shared_ptr<Time::ITimeController> timeController, Tarnwick::Common::Option<std::string> ownPlayerID,
    Tarnwick::Common::Option<Platform::Async::CancellationToken> cancellationToken,
    std::shared_ptr<Platform::Di::Container> container) {
    energyWaveController_ = std::move(energyWaveController);
    timeController_ = std::move(timeController);
    ownPlayerID_ = std::move(ownPlayerID);
    cancellationToken_ = std::move(cancellationToken);
    // From here on the members are used, because the parameters were moved from above.
    if (auto* deadline = LocalizedDeadlinePresenter.Get()) {
        deadline->Init(timeController_);
    }
    if (auto* description = DescriptionPresenter.Get()) {
        description->Init(ownPlayerID_.GetOrElse(std::string()));
    }
    if (auto* avatars = PlayerAvatarsPresenter.Get(); avatars != nullptr && container) {
        avatars->Inject(*container);
    }
    // The cheers are effects: the effects mute silences them.
    if (auto* peoples = PeoplesPresenter.Get(); peoples != nullptr && container) {
        if (const auto audio = container->TryResolve<Audio::IAudioController>()) {
            peoples->RouteCheerSounds(audio->EffectsGroup());
        }
    }
}

// The reward label is filled even without a controller, and then reads "+2" from the default
// reward.
void TeamsEnergyWavePresenter::Setup() {
    TimeOption lastSeen;
    if (energyWaveController_) {
        // Read before the update task runs, because ExecuteStateUpdate marks the wave as seen and
        // would move this time forward.
        lastSeen = energyWaveController_->GetLastSeenEnergyWaveDateTime();
    }
    Platform::Async::Forget(SetupTask(lastSeen));
    if (auto* text = SingleContributionRewardAmountText.Get()) {
        text->SetText(fmt::format("+{0}", SingleReward()));
    }
}

Task<> TeamsEnergyWavePresenter::SetupTask(TimeOption lastSeen) {
    if (!energyWaveController_) {
        co_return;
    }
    // Puts the old picture on screen first, so that the animation that follows has the right
    // starting point.
    SetupState(energyWaveController_->CurrentEnergyWave().Value(), lastSeen);
    auto update = ExecuteStateUpdate();
    co_await update;
}

void TeamsEnergyWavePresenter::OnEnable() {
    if (auto* cheer = CheerButton.Get()) {
        *cheerClick_ = cheer->OnClick().Subscribe([this] { HandleCheerButtonClicked(); });
    }
    if (auto* collect = CollectButton.Get()) {
        *collectClick_ = collect->OnClick().Subscribe([this] { HandleCollectButtonClicked(); });
    }
}

// The click handlers hold a plain `this`, so the subscriptions last only from enable to disable.
void TeamsEnergyWavePresenter::OnDisable() {
    cheerClick_->Dispose();
    collectClick_->Dispose();
}

// The destroy token is asked for only when Init was given none.
Platform::Async::CancellationToken TeamsEnergyWavePresenter::Token() {
    return cancellationToken_.GetOrElseLazy([this] { return GetCancellationTokenOnDestroy(); });
}

// Callers keep the result in a local for the whole coroutine, across its awaits; dropping it early
// would give up the block while work is still running. Without a canvas group the blocker is
// empty.
Tarnwick::UI::Common::UIGroupInteractabilityBlocker TeamsEnergyWavePresenter::Block() {
    if (auto* group = CanvasGroup.Get()) {
        return Tarnwick::UI::Common::UIGroupInteractabilityBlocker::Create(*group);
    }
    return {};
}

int TeamsEnergyWavePresenter::SingleReward() const {
    return energyWaveController_ ? energyWaveController_->GetEnergyWaveSingleRewardAmount()
                                 : DefaultSingleReward;
}

// Falls back to the device clock, so cheers can still be counted without a time controller.
Platform::DateTime TeamsEnergyWavePresenter::Now() const {
    return timeController_ ? timeController_->CurrentUtc() : Platform::DeviceClock::Get().UtcNow();
}

// A missing view counts as 0 people, which the window arithmetic accepts.
int TeamsEnergyWavePresenter::VisiblePeopleCount() const {
    const auto* peoples = PeoplesPresenter.Get();
    return peoples != nullptr ? peoples->VisiblePeopleCount() : 0;
}

int TeamsEnergyWavePresenter::VisibleAvatarCount() const {
    const auto* avatars = PlayerAvatarsPresenter.Get();
    return avatars != nullptr ? avatars->VisibleAvatarsPresenter() : 0;
}

void TeamsEnergyWavePresenter::SetCardFoldoutValue(float value) {
    // Stored before the resize below, because PreferredHeight computes from this field.
    cardFoldoutValue_ = value;
    if (auto* content = EnergyWaveProgressContent.Get()) {
        content->SetAlpha(value);
    }
    if (auto* rect = GetRectTransform()) {
        // Sized by itself where no layout group drives it; a page's layout reads the preferred height.
        rect->SetSizeWithCurrentAnchors(Platform::Ui::RectTransform::Axis::Vertical, PreferredHeight());
        Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

// Blends the folded and unfolded heights: with 216 and 437, a foldout of 0.5 gives 326.5.
float TeamsEnergyWavePresenter::PreferredHeight() const {
    return Lerp(static_cast<float>(CardFoldoutPreferredHeight.first),
                static_cast<float>(CardFoldoutPreferredHeight.second), cardFoldoutValue_);
}

// The progress part is unfolded only while a wave runs for this player; a collectable reward is
// shown on the folded card.
bool TeamsEnergyWavePresenter::ShouldShowFullCard(State state) {
    return state == State::Active || state == State::ActiveAndContributed;
}

// ActiveAndContributed is left out on purpose of the player's single cheer: the card is then
// unfolded but has no button to offer.
bool TeamsEnergyWavePresenter::ShouldCardStateShowButtons(State state) {
    return state == State::ReadyToStart || state == State::Active || state == State::Collectable;
}

State TeamsEnergyWavePresenter::ActiveCardState() const {
    return activeCardState_.GetOrElse(State::ReadyToStart);
}

// The order of the checks decides the result: not started, then running, then reward, then
// cooldown. The time matters for the start, active and cooldown checks; whether the player has
// contributed or has a reward is asked of the wave as it is now.
State TeamsEnergyWavePresenter::GetCardState(const WaveOption& wave, const TimeOption& time) const {
    // The raw pointer stays valid after the temporary is gone, because `wave` holds its own share
    // during the call.
    const auto* read = wave.GetOrElse(nullptr).get();
    if (!energyWaveController_ || read == nullptr || !time.HasValue()) {
        return State::ReadyToStart;
    }
    const Platform::DateTime at = time.GetOrElse(Platform::DateTime());
    // A moment before the start counts as no wave yet, so a card last seen then is drawn ready to
    // start and the start itself can be animated.
    if (at < read->StartTime()) {
        return State::ReadyToStart;
    }
    if (energyWaveController_->IsEnergyWaveActive(*read, at)) {
        const bool listed = ownPlayerID_.Exists(
            [read](const std::string& id) { return Ext::IsUserParticipating(*read, id); });
        if (!listed) {
            // Joined the team after the wave started: it is not the player's to cheer.
            return State::Cooldown;
        }
        return energyWaveController_->HasCurrentUserContributed(*read) ? State::ActiveAndContributed
                                                                       : State::Active;
    }
    // Comes before the cooldown check, so an unclaimed reward keeps the collect button on the card
    // even while the cooldown runs.
    if (energyWaveController_->HasCurrentUserRewardToClaim(*read)) {
        return State::Collectable;
    }
    if (energyWaveController_->IsEnergyWaveOnCooldown(*read, at)) {
        return State::Cooldown;
    }
    return State::ReadyToStart;
}

// Gives the moment at which the present state runs out. ReadyToStart and Collectable have none:
// they wait for a tap, so they show no timer and schedule no refresh.
TeamsEnergyWavePresenter::TimeOption TeamsEnergyWavePresenter::GetTimerDeadline(
    const WaveOption& wave, const TimeOption& time) const {
    const auto* read = wave.GetOrElse(nullptr).get();
    if (read == nullptr) {
        return {};
    }
    switch (GetCardState(wave, time)) {
        case State::Active:
        case State::ActiveAndContributed:
            return Ext::GetEnergyWaveEndTime(*read);
        case State::Cooldown:
            return Ext::GetCooldownEndTime(*read);
        default:
            return {};
    }
}

void TeamsEnergyWavePresenter::SetDeadline(const WaveOption& wave, const TimeOption& time) {
    auto* label = LocalizedDeadlinePresenter.Get();
    if (label == nullptr) {
        return;
    }
    const TimeOption deadline = GetTimerDeadline(wave, time);
    const bool shown = time.HasValue() && deadline.HasValue();
    if (shown) {
        label->SetDeadline(deadline.GetOrElse(Platform::DateTime()));
    }
    // Hidden as well as shown here, so a timer left from an earlier state disappears when the new
    // state has no deadline.
    label->GetGameObject().SetActive(shown);
}

void TeamsEnergyWavePresenter::SetTotalRewardAmount(const WaveOption& wave) {
    const auto* read = wave.GetOrElse(nullptr).get();
    // Counts contributors without a time limit, so the total covers the whole wave at once, while
    // the slider reward climbs step by step. With 7 contributors and a reward of 2 it shows 14.
    const int total = read != nullptr ? SingleReward() * Ext::GetContributorsCount(*read) : 0;
    if (auto* text = RewardAmountText.Get()) {
        text->SetText(std::to_string(total));
    }
}

// Position has a meaning for the callers: element i is taken as the member who gave cheer i + 1. A
// change to the comparer therefore changes which names and avatars appear with each step.
TeamsEnergyWavePresenter::Participants TeamsEnergyWavePresenter::GetParticipants(
    const WaveOption& wave) const {
    Participants participants;
    for (const auto& read : wave) {
        participants = read->Users();
    }
    // Stable, so members who compare equal keep the order of Users and do not trade places between
    // two draws of the same list.
    std::stable_sort(participants.begin(), participants.end(),
                     [this](const auto& x, const auto& y) { return comparer_(x.get(), y.get()); });
    return participants;
}

void TeamsEnergyWavePresenter::SetSliderValue(float value) {
    if (auto* slider = ProgressSlider.Get()) {
        slider->SetValue(value);
    }
    if (auto* handle = SliderHandleCanvasGroup.Get()) {
        // The value is a number of cheers, not a fraction, so the handle fades in during the first
        // cheer: 0.4 gives an alpha of 0.4, and from 1 upwards it is opaque.
        handle->SetAlpha(std::clamp(value, 0.0F, 1.0F));
    }
}

// Draws the wave as it stood at `time`, without tweens. The window, row and avatars set here are
// where the next animation picks up, so changes to this arithmetic belong in TweenAnimateSlider
// and PlayStepEffects too.
void TeamsEnergyWavePresenter::SetupState(const WaveOption& wave, const TimeOption& time) {
    const Participants participants = GetParticipants(wave);
    const int n = static_cast<int>(participants.size());
    const auto* read = wave.GetOrElse(nullptr).get();
    const int index = read != nullptr
                          ? Ext::GetContributorsCount(*read, time.GetOrElse(Platform::DateTime::MinValue()))
                          : 0;
    SetupCardState(wave, time);

    const int visiblePeople = VisiblePeopleCount();
    // First cheer of the slider's window, which starts to move once the handle reaches
    // HandleFreezePos. With 20 members, 10 visible and a freeze at 6, index 9 gives the window 3
    // to 13 and index 18 gives 10 to 20. The inner max keeps the upper bound from going below 0 in
    // a small team, which std::clamp does not allow.
    const int minimum = std::clamp(index - HandleFreezePos, 0, std::max(0, n - visiblePeople));
    float normalized = 0;
    if (auto* slider = ProgressSlider.Get()) {
        slider->SetMinValue(static_cast<float>(minimum));
        slider->SetMaxValue(static_cast<float>(minimum + visiblePeople));
        SetSliderValue(static_cast<float>(index));
        // Read after both bounds and the value are set, since it depends on all three.
        normalized = slider->NormalizedValue();
    }
    if (auto* peoples = PeoplesPresenter.Get()) {
        peoples->SetNormalizedOffset(index < HandleFreezePos ? 0.0F : 1.0F);
        peoples->SetupCheerStates(normalized);
        peoples->SetupAvailablePeoples(std::min(n, visiblePeople));
        peoples->SetScaleWaveNormalizedValue(normalized);
    }
    if (auto* reward = SliderRewardPresenter.Get()) {
        reward->Setup(index * SingleReward());
    }
    if (auto* avatars = PlayerAvatarsPresenter.Get()) {
        avatars->Setup(GetAvatarsToDisplay(participants, index));
    }
    if (auto* extra = ExtraAvatarsPresenter.Get()) {
        extra->Setup(GetExtraAvatarCount(index));
    }
    if (auto* name = ContributorNamePresenter.Get()) {
        Tarnwick::Common::Option<std::string> shown;
        // `index` is a count and the list starts at 0, so the latest contributor is at index - 1;
        // with no cheers there is no name to show.
        if (index > 0 && index <= n) {
            shown = TownNameOf(*participants[static_cast<std::size_t>(index - 1)]);
        }
        name->Setup(shown);
    }
}

void TeamsEnergyWavePresenter::SetupCardState(const WaveOption& wave, const TimeOption& time) {
    const State state = GetCardState(wave, time);
    // Remembered as the `previous` state of the next animated swap.
    activeCardState_ = state;
    SetCardFoldoutValue(ShouldShowFullCard(state) ? 1.0F : 0.0F);
    if (auto* swapper = ButtonsStateSwapper.Get()) {
        swapper->SetActive(state == State::Collectable);
    }
    if (auto* offset = ButtonContainerOffsetView.Get()) {
        // Offset 0 brings the buttons into place and 1 tucks them away; AnimateButtons uses the
        // same two ends.
        offset->SetNormalizedOffset(ShouldCardStateShowButtons(state) ? 0.0F : 1.0F);
    }
    SetDeadline(wave, time);
    if (auto* description = DescriptionPresenter.Get()) {
        description->SetDescription(wave, state);
    }
    SetTotalRewardAmount(wave);
}

// `index` is the number of cheers so far, so participants[index] is the next to cheer. With 4
// visible and 20 members, index 8 skips 4 and takes 5, giving members 8, 7, 6, 5, 4 after the
// reversal. Index 2 skips none and takes 3, giving 2, 1, 0.
TeamsEnergyWavePresenter::Profiles TeamsEnergyWavePresenter::GetAvatarsToDisplay(
    const Participants& participants, int index) const {
    const int visible = VisibleAvatarCount();
    const int count = static_cast<int>(participants.size());
    const int skip = std::max(0, index - visible);
    const int take = std::min(visible + 1, index - visible + 5);
    Profiles profiles;
    for (int i = skip; i < std::min(count, skip + take); ++i) {
        profiles.push_back(participants[static_cast<std::size_t>(i)]->Profile());
    }
    std::reverse(profiles.begin(), profiles.end());
    // When every member has cheered nobody waits at the entrance: the latest contributor belongs in the
    // first shown slot, not in the transparent one.
    if (index >= count && !profiles.empty() && static_cast<int>(profiles.size()) < visible + 1) {
        // With 4 visible and all 20 cheered, the loop finds only members 16 to 19; the blank in
        // front keeps 19 out of the entrance slot.
        profiles.insert(profiles.begin(), PlayerProfile::PublicProfileOption());
    }
    return profiles;
}

// Not clamped: 2 contributors with 4 visible avatars give -2, which is passed on as it is.
int TeamsEnergyWavePresenter::GetExtraAvatarCount(int contributors) const {
    return contributors - VisibleAvatarCount();
}

// Has three zones. With a freeze at 6, 10 visible and 20 members, targets below 6 are their own
// index, targets 6 to 15 stand at the frozen handle, and from 16 on the row has reached its end.
int TeamsEnergyWavePresenter::GetCheerAnimationIndex(int target, int current, int maxCount,
                                                     float rowOffset) const {
    const int visiblePeople = VisiblePeopleCount();
    if (target < HandleFreezePos) {
        return target;
    }
    if (target < maxCount + HandleFreezePos - visiblePeople) {
        // When more steps follow, the next one starts the row at offset 1 again, which puts the
        // same person one place lower: 5 instead of 6. After the last step the row stays at rest
        // and 6 holds.
        return target != current ? HandleFreezePos - 1 : HandleFreezePos;
    }
    // The row no longer scrolls here: the person at the handle depends on where the row rests.
    return target + visiblePeople - std::max(maxCount, visiblePeople) -
           static_cast<int>(std::lround(rowOffset));
}

Task<> TeamsEnergyWavePresenter::ExecuteStateUpdate() {
    if (!energyWaveController_) {
        co_return;
    }
    const Platform::Engine::ObjectRef<TeamsEnergyWavePresenter> self(this);
    // Held to the end of the coroutine, so the block covers the animation as well.
    auto block = Block();
    const WaveOption wave = energyWaveController_->CurrentEnergyWave().Value();
    // Must be read before NotifyEnergyWaveSeen; afterwards the cheers since the last visit could
    // no longer be told apart.
    const TimeOption lastSeen = energyWaveController_->GetLastSeenEnergyWaveDateTime();
    energyWaveController_->NotifyEnergyWaveSeen();
    const auto* read = wave.GetOrElse(nullptr).get();
    // True when there is no wave, when nothing was seen yet, or when the last look was no later
    // than the start. The card may then still show an earlier wave, so it is redrawn before
    // anything is animated.
    const bool unseen = read == nullptr || !lastSeen.HasValue() ||
                        lastSeen.GetOrElse(Platform::DateTime()) <= read->StartTime();
    if (unseen) {
        SetupState(wave, lastSeen);
    }
    auto animation = AnimateStateChanged(wave, lastSeen);
    co_await animation;
    // The card may have been destroyed during the await, and no member may be touched after that.
    if (!self) {
        co_return;
    }
    ScheduleStateUpdate(wave);
}

// The arguments are taken by value because a coroutine outlives the call: references could dangle
// after the first suspension.
Task<> TeamsEnergyWavePresenter::AnimateStateChanged(WaveOption wave, TimeOption lastSeen) {
    const WavePtr read = wave.GetOrElse(nullptr);
    if (!read) {
        co_return;
    }
    const Platform::Engine::ObjectRef<TeamsEnergyWavePresenter> self(this);
    const Platform::DateTime seen = lastSeen.GetOrElse(Platform::DateTime::MinValue());
    // A last look from before the start belongs to an earlier wave, so the count begins at 0.
    const int shown =
        lastSeen.HasValue() && read->StartTime() <= seen ? Ext::GetContributorsCount(*read, seen) : 0;
    // Cheers stamped a little ahead of this device's clock still count.
    Platform::DateTime latest = Now();
    // Moving `latest` forward, instead of only the count, also gives the card state and deadline
    // the same moment as the cheers.
    for (const auto& user : read->Users()) {
        latest = std::max(latest, user->ContributionTime().GetOrElse(Platform::DateTime::MinValue()));
    }
    const TimeOption at = latest;
    const Participants participants = GetParticipants(wave);
    const int participantCount = static_cast<int>(read->Users().size());
    const int currentCount = Ext::GetContributorsCount(*read, latest);
    const int visiblePeople = VisiblePeopleCount();
    if (auto* peoples = PeoplesPresenter.Get()) {
        peoples->SetupAvailablePeoples(std::min(participantCount, visiblePeople));
    }

    Sequence sequence = Tweens::CreateSequence();
    float length = 0;
    float rowOffset = 0;
    // Follows the row's offset ahead of time: the callbacks run later, but each needs the offset
    // the row will have at its own step, so it is captured by value.
    if (const auto* peoples = PeoplesPresenter.Get()) {
        rowOffset = peoples->NormalizedOffset;
    }
    for (int i = shown; i < currentCount; ++i) {
        // The steps start fast and slow down. With 10 new cheers the first has x = 0.3, which
        // InCubic turns into 0.027, about 0.135 seconds; from the eighth on x is 1 and a step
        // takes 0.5. With 3 or fewer, each step takes the full time.
        const float x = std::clamp(
            static_cast<float>(i - shown + 3) / static_cast<float>(currentCount - shown), 0.0F, 1.0F);
        const float duration = Lerp(MinSingleAnimationDuration, TargetSingleAnimationDuration,
                                    Platform::Tween::EaseEvaluate(AnimationEase, x, 1));
        const int target = i + 1;
        sequence.Append(TweenAnimateSlider(*read, target, duration));
        // The same test as in TweenAnimateSlider, whose scroll ends at offset 0. The two must
        // change together, or the wrong person cheers.
        if (HandleFreezePos < target && target < participantCount + HandleFreezePos - visiblePeople + 1) {
            rowOffset = 0;
        }
        length += duration;
        // `length` is the end of this step, so the effects begin when the slider arrives and play
        // on during the next step. Inserting at a time, rather than appending, lets them overlap.
        sequence.InsertCallback(length, [self, participants, i, duration, currentCount, participantCount,
                                         rowOffset] {
            if (auto* card = self.Get()) {
                card->PlayStepEffects(participants, i, duration, currentCount, participantCount, rowOffset);
            }
        });
    }
    // Placed at time 0, so the card unfolds and old buttons leave while the first steps play.
    sequence.Insert(0, AnimateCardStateSwap(wave, at, true));
    if (currentCount > shown) {
        sequence.AppendInterval(FinalPause);
    }
    // Built now, like the opening half, so both halves see the same previous state;
    // activeCardState_ changes only when the sequence reaches its end.
    sequence.Append(AnimateCardStateSwap(wave, at, false));
    auto played = Platform::Tween::ToTask(sequence, Token(), Platform::Tween::TweenCancelBehaviour::Complete);
    co_await played;
}

void TeamsEnergyWavePresenter::PlayStepEffects(const Participants& participants, int start, float duration,
                                               int currentCount, int participantCount, float rowOffset) {
    const int target = start + 1;
    if (auto* avatars = PlayerAvatarsPresenter.Get()) {
        // Takes `start`, not `target`: the member who has just cheered must still be in the
        // entrance slot of the new list, from where the swap brings them in. For start 8 that is
        // participants[8], who gave cheer 9.
        avatars->TweenAvatarSwap(GetAvatarsToDisplay(participants, start), duration);
    }
    if (auto* extra = ExtraAvatarsPresenter.Get()) {
        extra->TweenSetExtraValue(GetExtraAvatarCount(target), duration);
    }
    if (auto* name = ContributorNamePresenter.Get()) {
        Tarnwick::Common::Option<std::string> next;
        if (start >= 0 && start < static_cast<int>(participants.size())) {
            next = TownNameOf(*participants[static_cast<std::size_t>(start)]);
        }
        name->TweenSetName(next, duration);
    }
    if (auto* reward = SliderRewardPresenter.Get()) {
        reward->TweenRewardAmount(SingleReward() * target, duration);
    }
    if (auto* peoples = PeoplesPresenter.Get()) {
        peoples->TweenCheerAnimation(
            GetCheerAnimationIndex(target, currentCount, participantCount, rowOffset), duration);
    }
}

// Moves the slider from target - 1 to target. `wave` is read only while building and is not
// captured, so the tweens do not depend on its lifetime.
Sequence TeamsEnergyWavePresenter::TweenAnimateSlider(const IReadOnlyTeamsEnergyWave& wave, int target,
                                                      float duration) {
    const int users = static_cast<int>(wave.Users().size());
    const int visiblePeople = VisiblePeopleCount();
    // The same window as in SetupState, so a finished step leaves the slider where a direct draw
    // would. From 8 to 9 the window goes from 2 to 12 to 3 to 13, and the handle stays at 0.6.
    const int minimum = std::clamp(target - HandleFreezePos, 0, std::max(0, users - visiblePeople));
    Sequence step = Tweens::CreateSequence();
    const Platform::Engine::ObjectRef<TeamsEnergyWavePresenter> self(this);
    if (ProgressSlider) {
        const Platform::Engine::ObjectRef<Platform::Ui::Slider> slider = ProgressSlider;
        step.Join(Tweens::To([slider] { return slider ? slider->MinValue() : 0.0F; },
                             [slider](float v) {
                                 if (slider) {
                                     slider->SetMinValue(v);
                                 }
                             },
                             static_cast<float>(minimum), duration)
                      .SetEase(Platform::Tween::Ease::Linear));
        step.Join(Tweens::To([slider] { return slider ? slider->MaxValue() : 0.0F; },
                             [slider](float v) {
                                 if (slider) {
                                     slider->SetMaxValue(v);
                                 }
                             },
                             static_cast<float>(minimum + visiblePeople), duration)
                      .SetEase(Platform::Tween::Ease::Linear));
        // Last, so the swell follows the window as it stands in this frame.
        step.Join(Tweens::To([target] { return static_cast<float>(target - 1); },
                             [self, slider](float v) {
                                 auto* card = self.Get();
                                 if (card == nullptr || !slider) {
                                     return;
                                 }
                                 card->SetSliderValue(v);
                                 if (auto* peoples = card->PeoplesPresenter.Get()) {
                                     peoples->SetScaleWaveNormalizedValue(slider->NormalizedValue());
                                 }
                             },
                             static_cast<float>(target), duration)
                      .SetEase(Platform::Tween::Ease::Linear));
    }
    // Holds for exactly the steps in which the window moves. With a freeze at 6, 10 visible and 20
    // members these are targets 7 to 16; a team that fits in the row never scrolls.
    if (PeoplesPresenter && HandleFreezePos < target &&
        target < users + HandleFreezePos - visiblePeople + 1) {
        const Platform::Engine::ObjectRef<TeamsEnergyWavePeoplesPresenter> peoples = PeoplesPresenter;
        // Each scrolling step starts at offset 1 and slides to 0, so a few views can stand for a
        // longer row by repeating the same move.
        step.Join(Tweens::To([] { return 1.0F; },
                             [peoples](float v) {
                                 if (peoples) {
                                     peoples->SetNormalizedOffset(v);
                                 }
                             },
                             0.0F, duration)
                      .SetEase(Platform::Tween::Ease::Linear));
    }
    return step;
}

// Makes one half of the change. The opening half unfolds the card and hides buttons before the
// cheers; the closing half folds it and brings buttons in after them. Going from Active to
// Collectable, the card stays unfolded until the last cheer has played.
Sequence TeamsEnergyWavePresenter::AnimateCardStateSwap(const WaveOption& wave, const TimeOption& time,
                                                        bool open) {
    const State previous = ActiveCardState();
    const State target = GetCardState(wave, time);
    const Platform::Engine::ObjectRef<TeamsEnergyWavePresenter> self(this);
    Sequence swap = Tweens::CreateSequence();
    const auto fold = [self](float end, float duration) {
        // The start is read from the card through the getter, so folding continues from the
        // present height rather than from a fixed end.
        return Tweens::To([self] { return self ? self->CardFoldoutValue() : 0.0F; },
                          [self](float v) {
                              if (auto* card = self.Get()) {
                                  card->SetCardFoldoutValue(v);
                              }
                          },
                          end, duration);
    };
    if (open) {
        if (!ShouldShowFullCard(previous) && ShouldShowFullCard(target)) {
            swap.Join(fold(1, CardFoldoutAnimationDuration));
        }
        // These three run while the sequence is being built, so the timer, description and total
        // already show the new state when the first step plays.
        SetDeadline(wave, time);
        if (auto* description = DescriptionPresenter.Get()) {
            description->SetDescription(wave, target);
        }
        SetTotalRewardAmount(wave);
    } else if (ShouldShowFullCard(previous) && !ShouldShowFullCard(target)) {
        swap.Join(fold(0, CardFoldoutAnimationDuration));
    }
    swap.Join(AnimateButtons(previous, target, open));
    if (!open) {
        // Set last and through a callback: writing it while building would make the closing half
        // compare the target with itself and skip its fold and buttons.
        swap.AppendCallback([self, target] {
            if (auto* card = self.Get()) {
                card->activeCardState_ = target;
            }
        });
    }
    return swap;
}

Sequence TeamsEnergyWavePresenter::AnimateButtons(State previous, State target, bool open) {
    // True when both states show buttons but not the same one, so the group has to leave and come
    // back. ReadyToStart to Active keeps the cheer button, and nothing moves.
    const bool swapNeeded =
        ((previous == State::ReadyToStart || previous == State::Active) && target == State::Collectable) ||
        (previous == State::Collectable && (target == State::ReadyToStart || target == State::Active));
    Sequence buttons = Tweens::CreateSequence();
    auto* offset = ButtonContainerOffsetView.Get();
    if (offset == nullptr) {
        return buttons;
    }
    if (open) {
        // Active to ActiveAndContributed only hides the buttons here; Active to Collectable hides
        // them here and shows the other one in the closing half.
        if (swapNeeded || (ShouldCardStateShowButtons(previous) && !ShouldCardStateShowButtons(target))) {
            buttons.Append(offset->TweenNormalizedOffset(1, ButtonContainerFoldoutAnimationDuration));
        }
    } else if (swapNeeded || (ShouldCardStateShowButtons(target) && !ShouldCardStateShowButtons(previous))) {
        const Platform::Engine::ObjectRef<Tarnwick::UI::Common::BooleanSceneObjectGroup> swapper =
            ButtonsStateSwapper;
        const bool collect = target == State::Collectable;
        // Switched at the start of the closing half, while the container is tucked away, so the
        // player does not see one button turn into the other.
        buttons.AppendCallback([swapper, collect] {
            if (auto* group = swapper.Get()) {
                group->SetActive(collect);
            }
        });
        buttons.Append(offset->TweenNormalizedOffset(0, ButtonContainerFoldoutAnimationDuration));
    }
    return buttons;
}

// Keeps the card going by itself: the callback refreshes the wave and runs ExecuteStateUpdate,
// which comes back here. The chain stops in a state without a deadline, until a tap or a new Setup
// starts it again.
void TeamsEnergyWavePresenter::ScheduleStateUpdate(const WaveOption& wave) {
    if (!timeController_) {
        return;
    }
    const TimeOption deadline = GetTimerDeadline(wave, timeController_->CurrentUtc());
    if (!deadline.HasValue()) {
        return;
    }
    const Platform::Engine::ObjectRef<TeamsEnergyWavePresenter> self(this);
    Time::TimeProviderExtensions::ScheduleCallback(
        timeController_, deadline.GetOrElse(Platform::DateTime()),
        [self] {
            // The callback may come long after the page is gone, so the card is looked up through
            // the reference first.
            if (auto* card = self.Get()) {
                Platform::Async::Forget(card->RefreshAndUpdate());
            }
        },
        Token());
}

// The wave is fetched before the update, because ExecuteStateUpdate reads only what the controller
// holds at that moment.
Task<> TeamsEnergyWavePresenter::RefreshAndUpdate() {
    if (!energyWaveController_) {
        co_return;
    }
    const Platform::Engine::ObjectRef<TeamsEnergyWavePresenter> self(this);
    auto refresh = energyWaveController_->UpdateTeamsEnergyWave(Token());
    co_await refresh;
    if (!self) {
        co_return;
    }
    Platform::Async::Forget(ExecuteStateUpdate());
}

void TeamsEnergyWavePresenter::HandleCheerButtonClicked() {
    Platform::Async::Forget(ContributeToEnergyWave());
}

void TeamsEnergyWavePresenter::HandleCollectButtonClicked() {
    Platform::Async::Forget(CollectEnergyWaveReward());
}

// Does not change the card itself: the new cheer shows up because ExecuteStateUpdate finds it
// later than the last seen time and plays it as a step.
Task<> TeamsEnergyWavePresenter::ContributeToEnergyWave() {
    if (!energyWaveController_) {
        co_return;
    }
    const Platform::Engine::ObjectRef<TeamsEnergyWavePresenter> self(this);
    // Taken before the request, so a second tap cannot send another cheer, and kept through the
    // nested update, which adds a block of its own.
    auto block = Block();
    auto contribute = energyWaveController_->CreateOrContributeToEnergyWave(Token());
    co_await contribute;
    if (!self) {
        co_return;
    }
    auto update = ExecuteStateUpdate();
    co_await update;
}

// Follows the same path as a cheer. Once the controller reports no reward to claim, GetCardState
// moves on to Cooldown or ReadyToStart, and the swap takes the collect button away.
Task<> TeamsEnergyWavePresenter::CollectEnergyWaveReward() {
    if (!energyWaveController_) {
        co_return;
    }
    const Platform::Engine::ObjectRef<TeamsEnergyWavePresenter> self(this);
    auto block = Block();
    auto collect = energyWaveController_->CollectEnergyWaveReward(Token());
    co_await collect;
    if (!self) {
        co_return;
    }
    auto update = ExecuteStateUpdate();
    co_await update;
}

}  // namespace Tarnwick::Quillmoor::Teams
