/*
 * Prepares and plays the animation of a reward flying into a balance counter. SetupAnimation
 * builds one paused sequence out of a small sequence per icon plus a count-up of the number, and
 * PlayAnimation starts it and returns a task for it. The start location has to be set before the
 * setup, which reads it once. The stored sequence is killed when a new one is set up or the
 * component is destroyed.
 */
#include "Quillmoor/Shop/UI/AnimatedCollectingResourcePresenter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/Random.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Haptics/IHapticsController.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector3;
namespace Tw = Platform::Tween;

int32_t AnimatedCollectingResourcePresenter::RoundHalfToEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    double rounded = lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0)) {
        rounded = lower + 1;
    }
    return static_cast<int32_t>(rounded);
}

// Call it before SetupAnimation, which copies the start's local position into the tweens; a later
// move does not affect a prepared animation.
void AnimatedCollectingResourcePresenter::SetGlobalStartLocation(Vector3 position) {
    if (Platform::Ui::RectTransform* start = FlyingIconStartTransform.Get()) {
        start->SetPosition(position);
    }
}

void AnimatedCollectingResourcePresenter::SetAmount(int32_t amount) {
    if (Platform::Ui::Text* text = AmountText.Get()) {
        text->SetText(std::to_string(amount));
    }
}

void AnimatedCollectingResourcePresenter::SetupAnimation(
    int32_t rewardAmount, int32_t beforeAmount,
    std::shared_ptr<Haptics::IHapticsController> hapticsController,
    std::shared_ptr<Audio::IAudioController> audioController) {
    // An earlier sequence may still be running and would go on writing its own numbers to the same
    // text.
    for (auto old : *animation_) {
        old.Kill();
    }
    SetAmount(beforeAmount);
    Tw::Sequence animation = Tw::Tweens::CreateSequence();
    // Unscaled time keeps the animation running at normal speed when the game's time scale is
    // changed, and the link ties it to this game object.
    animation.SetUnscaledTime(true).SetLink(GetGameObject());
    Platform::Ui::Image* icon = ResourceIcon.Get();
    Platform::Ui::Image* flyingTemplate = FlyingIconTemplate.Get();
    const Vector3 start = FlyingIconStartTransform ? FlyingIconStartTransform->LocalPosition() : Vector3();
    // One icon per unit of reward up to the maximum: a reward of 3 gives 3 icons, 100 gives 25
    // with the default. A negative reward gives none, but the number still moves to its new value.
    const int32_t count = std::max(0, std::min(rewardAmount, MaxFlyingIconCount));
    auto& random = Platform::Random::Shared();
    // Shared by the callbacks of all icons in this setup, so that only the first arrival is felt.
    const auto firstArrived = std::make_shared<bool>(false);
    for (int32_t i = 0; icon != nullptr && flyingTemplate != nullptr && i < count; ++i) {
        auto* flying = Platform::Engine::Object::Instantiate(*flyingTemplate, &icon->GetTransform());
        flying->GetGameObject().SetActive(true);
        auto& transform = flying->GetTransform();
        transform.SetLocalPosition(start);
        // Starts invisible, because the fade to 1 below runs together with the spread.
        flying->SetAlpha(0);
        const float angle = random.Range(0.0F, 2.0F * std::numbers::pi_v<float>);
        // Picks a point in a ring around the start: with radius 150 and thickness 50 the distance
        // lies between 125 and 175.
        const float distance = IconSpreadCircleRadius + random.Range(-0.5F, 0.5F) * IconSpreadCircleThickness;
        const Vector3 spread(start.x + std::cos(angle) * distance, start.y + std::sin(angle) * distance,
                             start.z);
        const float wiggle = random.Range(IconWiggleMinRotation, IconWiggleMaxRotation);
        const float wiggleDuration = random.Range(IconWiggleMinDuration, IconWiggleMaxDuration);
        Tw::Sequence one = Tw::Tweens::CreateSequence();
        one.Append(Tw::MoveLocal(transform, spread, IconSpreadDurationSeconds));
        one.Join(Tw::Fade(*flying, 1, IconSpreadDurationSeconds));
        one.Join(Tw::PunchRotation(transform, wiggle, wiggleDuration, 10, 1));
        // Staggers the arrivals: with the default 0.01 s icon 0 has no extra wait and icon 24
        // waits 0.24 s.
        one.AppendInterval(IconAdditionalWaitDurationSeconds * static_cast<float>(i));
        // The icon is a child of the counter's icon, so the local zero position is the target.
        one.Append(Tw::MoveLocal(transform, Vector3(), IconFlyDurationSeconds).SetEase(Tw::Ease::InBack));
        one.AppendCallback([audioController, hapticsController, firstArrived] {
            if (audioController) {
                audioController->PlaySound(Gameplay::SoundDefinitions::SoundType::ResourceBling, 1);
            }
            // The flag is only set when there is a haptics controller. The first arrival gets
            // false back and plays the effect, later ones get true.
            if (hapticsController && !std::exchange(*firstArrived, true)) {
                hapticsController->Play(Haptics::HapticType::SoftImpact);
            }
        });
        one.Append(Tw::Fade(*flying, 0, IconDisappearDuration));
        one.Join(Tw::Scale(transform, IconDisappearScale, IconDisappearDuration));
        // Every icon's sequence starts at 0, so they run side by side and not one after another.
        animation.Insert(0, one);
    }
    // Held by a shared pointer because the two tween callbacks use it long after this method has
    // returned.
    const auto value = std::make_shared<float>(static_cast<float>(beforeAmount));
    const Platform::Engine::ObjectRef<Platform::Ui::Text> text = AmountText;
    // Starts after one spread and one flight, 0.6 s with the defaults, to go with the arrival of
    // icon 0.
    animation.Insert(IconSpreadDurationSeconds + IconFlyDurationSeconds,
                     Tw::Tweens::To([value] { return *value; },
                                    [value, text](float now) {
                                        *value = now;
                                        // Looked up on each step, since the text may be gone while
                                        // the tween still runs.
                                        if (Platform::Ui::Text* shown = text.Get()) {
                                            shown->SetText(std::to_string(RoundHalfToEven(now)));
                                        }
                                    },
                                    static_cast<float>(beforeAmount) + static_cast<float>(rewardAmount),
                                    IconFlyDurationSeconds));
    // Holds everything back until PlayAnimation is called.
    animation.Pause();
    *animation_ = animation;
}

Platform::Async::Task<> AnimatedCollectingResourcePresenter::PlayAnimation(
    Platform::Async::CancellationToken ct) {
    // Without a setup there is nothing to wait for, so the caller gets a finished task and a
    // warning.
    if (!animation_->HasValue()) {
        TWDebug::LogWarning("Attempt to play animation before setup was called.");
        return Platform::Async::Task<>::CompletedTask();
    }
    Tw::Sequence animation = animation_->GetOrElse(Tw::Sequence());
    animation.Play();
    return Tw::ToTask(animation, ct);
}

void AnimatedCollectingResourcePresenter::OnDestroy() {
    for (auto animation : *animation_) {
        animation.Kill();
    }
}

}  // namespace Tarnwick::Quillmoor::Shop
