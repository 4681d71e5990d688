/*
 * Fills the reward screen, animates the energy into the counter and waits for the player to
 * dismiss it. Init writes both numbers, prepares the reward sequence paused and sets the figures
 * cheering at once. Idle then releases the paused sequence and ends on the first of three clicks.
 * Both sequences are kept as members so that OnDestroy can stop them. Init has to run before Idle,
 * or there is no reward animation to play.
 */
#include "Quillmoor/Teams/UI/TeamsEnergyWaveRewardUIRoot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Core/Random.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Quillmoor/Haptics/IHapticsController.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Platform::Engine::Vector3;

// Plain digits whatever the device's language; halves go to the even neighbour.
std::string Digits(double value) {
    return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

}  // namespace

void TeamsEnergyWaveRewardUIRoot::Init() {
    const TeamsEnergyWaveRewardUIHandle& handle = *UIHandle();
    if (Platform::Ui::Text* reward = RewardAmountText.Get()) {
        reward->SetText(std::to_string(handle.RewardAmount()));
    }
    if (Platform::Ui::Text* total = TotalEnergyText.Get()) {
        total->SetText(std::to_string(handle.TotalEnergyBeforeReward()));
    }
    // This throws when a needed reference is missing, so a badly wired screen fails here, before
    // the figures start moving.
    SetupAnimation();
    SetupAndPlayCheerWavePersonAnimation();
}

void TeamsEnergyWaveRewardUIRoot::SetupAnimation() {
    Platform::Ui::RectTransform* counterIcon = TotalEnergyIcon.Get();
    Platform::Ui::Image* iconTemplate = FlyingEnergyIconTemplate.Get();
    Platform::Ui::RectTransform* startTransform = FlyingEnergyIconStartTransform.Get();
    if (counterIcon == nullptr || iconTemplate == nullptr || startTransform == nullptr) {
        throw std::logic_error(
            "TeamsEnergyWaveRewardUIRoot needs its counter icon and its flying icon's template");
    }
    const TeamsEnergyWaveRewardUIHandle& handle = *UIHandle();
    auto& random = Platform::Random::Shared();
    Platform::Tween::Sequence sequence = Platform::Tween::Tweens::CreateSequence();
    sequence.SetLink(GetGameObject());
    // The icon count follows the reward up to the cap: 7 energy gives 7 icons, 40 gives 25, and a
    // negative amount gives none. The cap must not be negative, since clamp needs its bounds in
    // order.
    const int count = std::clamp(handle.RewardAmount(), 0, MaxFlyingEnergyIconCount);
    for (int i = 0; i < count; ++i) {
        // Clones hang under the counter's icon, which makes local (0, 0, 0) their landing point.
        // The start transform must share that parent, because its local position is used
        // unchanged.
        Platform::Ui::Image* icon = Platform::Engine::Object::Instantiate(*iconTemplate, counterIcon);
        icon->GetGameObject().SetActive(true);
        auto& transform = icon->GetTransform();
        const Vector3 start = startTransform->LocalPosition();
        transform.SetLocalPosition(start);
        icon->SetAlpha(0);
        const float angle = random.Value() * 2 * std::numbers::pi_v<float>;
        // With the defaults this lies between 150 and 250, so the icons scatter over a ring and
        // not over a thin circle.
        const float radius =
            EnergyIconSpreadCircleRadius + (random.Value() - 0.5F) * EnergyIconSpreadCircleThickness;
        const Vector3 burst = start + Vector3(radius * std::cos(angle), radius * std::sin(angle), 0);
        const float wiggle = random.Range(EnergyIconWiggleMinRotation, EnergyIconWiggleMaxRotation);
        const float wiggleTime = random.Range(EnergyIconWiggleMinDuration, EnergyIconWiggleMaxDuration);

        // One icon's timeline with the defaults: 5 s spreading out while fading in and wiggling, a
        // wait of i * 0.05 s, 3 s flying home, then 0.1 s fading and swelling. Icon 0 lands at 8
        // s, icon 24 at 9.2 s.
        Platform::Tween::Sequence flight = Platform::Tween::Tweens::CreateSequence();
        flight.Append(Platform::Tween::MoveLocal(transform, burst, EnergyIconSpreadDurationSeconds));
        flight.Join(Platform::Tween::Fade(*icon, 1, EnergyIconSpreadDurationSeconds));
        flight.Join(Platform::Tween::PunchRotation(transform, wiggle, wiggleTime, 10, 1));
        flight.AppendInterval(static_cast<float>(i) * EnergyIconAdditionalWaitDurationSeconds);
        flight.Append(Platform::Tween::MoveLocal(transform, Vector3(0, 0, 0), EnergyIconFlyDurationSeconds)
                          .SetEase(Platform::Tween::Ease::InBack));
        // A single pulse marks the first landing; one for each icon would run together. The lambda
        // holds its own shared pointer, so it doesn't depend on the handle.
        if (i == 0) {
            const auto haptics = handle.HapticsController();
            flight.AppendCallback([haptics] {
                if (haptics) {
                    haptics->Play(Haptics::HapticType::MediumImpact);
                }
            });
        }
        flight.Append(Platform::Tween::Fade(*icon, 0, EnergyIconDisappearDuration));
        flight.Join(Platform::Tween::Scale(transform, EnergyIconDisappearScale, EnergyIconDisappearDuration));
        // Every flight starts at 0; the stagger comes from the wait inside each one.
        sequence.Insert(0, flight);
    }
    // The counter climbs from the moment the first icon arrives.
    const auto shown = std::make_shared<float>(static_cast<float>(handle.TotalEnergyBeforeReward()));
    Platform::Ui::Text* total = TotalEnergyText.Get();
    // The tween's getter, setter and update callback share one heap float, as they run long after
    // this function returns. With 120 before and a reward of 30, the text climbs from 120 to 150.
    Platform::Tween::Tween counter = Platform::Tween::Tweens::To(
        [shown] { return *shown; }, [shown](float value) { *shown = value; },
        static_cast<float>(handle.TotalEnergyBeforeReward() + handle.RewardAmount()),
        EnergyIconFlyDurationSeconds);
    counter.SetEase(Platform::Tween::Ease::Linear);
    counter.OnUpdate([shown, total] {
        if (total != nullptr) {
            total->SetText(Digits(*shown));
        }
    });
    sequence.Insert(EnergyIconSpreadDurationSeconds + EnergyIconFlyDurationSeconds, counter);
    sequence.Pause();
    rewardAnimation_ = sequence;
}

void TeamsEnergyWaveRewardUIRoot::SetupAndPlayCheerWavePersonAnimation() {
    Platform::Tween::Sequence ripple = Platform::Tween::Tweens::CreateSequence();
    ripple.SetLink(GetGameObject());
    // The interval sets the length of a round. With five figures the last jump starts at 0.2 s and
    // ends at 0.4 s, leaving a rest until 2 s. Without it the ripple would repeat with no pause.
    ripple.AppendInterval(CheerWavePersonsInterval);
    for (size_t i = 0; i < CheerWavePersonIcons.size(); ++i) {
        Platform::Ui::RectTransform* person = CheerWavePersonIcons[i].Get();
        if (person == nullptr) {
            continue;
        }
        // Each jump lands where it began, so the endless loop doesn't drift. A missing figure
        // still uses up its index, which leaves a gap in the ripple.
        ripple.Insert(static_cast<float>(i) * CheerWavePersonsDelay,
                      Platform::Tween::JumpLocal(*person, person->LocalPosition(), CheerWavePersonsJumpHeight,
                                                 1, CheerWavePersonsJumpDuration));
    }
    ripple.SetLoops(-1);
    ripple.Play();
    personAnimation_ = ripple;
}

void TeamsEnergyWaveRewardUIRoot::PlayAnimation() {
    if (!rewardAnimation_.HasValue()) {
        TWDebug::LogWarning(NotSetUpWarning);
        return;
    }
    for (auto sequence : rewardAnimation_) {
        sequence.Play();
    }
}

Platform::Async::Task<> TeamsEnergyWaveRewardUIRoot::Idle(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* ok = OkButton.Get();
    Platform::Ui::Button* close = CloseButton.Get();
    // Checked before anything plays: without both buttons the screen could not be closed as
    // intended.
    if (ok == nullptr || close == nullptr) {
        throw std::logic_error("TeamsEnergyWaveRewardUIRoot needs its OkButton and CloseButton");
    }
    PlayAnimation();
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    co_await Platform::Async::WhenAny(ok->OnClickAsync(idle.Token()), close->OnClickAsync(idle.Token()),
                                      OnBackgroundClickAsync(idle.Token()));
    // Ends the two waits that lost, so they don't go on listening after the screen is done.
    idle.Cancel();
    // A cancelled ct can end the wait as well; throwing keeps that from passing for a dismissal.
    ct.ThrowIfCancellationRequested();
}

void TeamsEnergyWaveRewardUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* close = CloseButton.Get()) {
        // Goes through the button's own event, so Idle ends the same way as on a tap.
        close->OnClick().Invoke();
    }
}

void TeamsEnergyWaveRewardUIRoot::OnDestroy() {
    for (auto sequence : rewardAnimation_) {
        sequence.Kill();
    }
    // The ripple loops without end and would not finish by itself.
    for (auto sequence : personAnimation_) {
        sequence.Kill();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
