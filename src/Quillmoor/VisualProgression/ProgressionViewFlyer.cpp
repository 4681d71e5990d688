/*
 * Moves one flyer through its reveal by tweens and per-frame loops. PrePulseWhile runs until its
 * token is cancelled; Animate then starts FadeIn beside MoveToTarget, melts what is still visible
 * and, for the last flyer, lights up the target's image. FadeOut is a separate exit that skips the
 * landing. The pulse must end before Animate starts, because both write the scale.
 */
#include "Quillmoor/VisualProgression/ProgressionViewFlyer.h"

#include <algorithm>
#include <cmath>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;

// The clamp stops a long frame from overshooting: 0.2 s at a rate of 8 gives 1.6, which counts as
// 1 and lands exactly on the goal.
float Lerp(float from, float to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0F, 1.0F);
}

Platform::Ui::Image* ImageOf(Platform::Engine::Transform* transform) {
    return transform != nullptr ? transform->GetGameObject().GetComponent<Platform::Ui::Image>() : nullptr;
}

Platform::Async::Task<> EndOfFrame() {
    return Platform::Async::NextFrame(Platform::Async::FramePhase::EndOfFrame);
}

}  // namespace

Platform::Async::Task<> ProgressionViewFlyer::PrePulseWhile(Platform::Async::CancellationToken ct) {
    const ObjectRef<ProgressionViewFlyer> self(this);
    while (self && !ct.IsCancellationRequested()) {
        // Real time keeps the pulse going while game time is paused. The shared clock keeps all
        // flyers in step, at about 0.52 s a swing (2π / 12).
        const auto t = static_cast<float>(Platform::Engine::Time::RealtimeSinceStartup());
        GetTransform().SetLocalScale(Vector3(1, 1, 1) * (1.0F + 0.11F * std::sin(12.0F * t)));
        co_await EndOfFrame();
    }
}

Platform::Async::Task<> ProgressionViewFlyer::FadeIn() {
    auto* target = targetTransform.Get();
    auto* group = canvasGroup.Get();
    if (target == nullptr || group == nullptr) {
        co_return;
    }
    // The same starting point as in MoveToTarget, so the two can run side by side.
    GetTransform().SetPosition(target->Position() + Vector3(0, DropHeight, 0));
    group->SetAlpha(0);
    auto tween = Platform::Tween::Fade(*group, 1.0F, 0.5F).SetLink(GetGameObject());
    co_await Platform::Tween::ToTask(tween);
}

Platform::Async::Task<> ProgressionViewFlyer::MoveToTarget() {
    auto* target = targetTransform.Get();
    if (target == nullptr) {
        co_return;
    }
    auto& transform = GetTransform();
    transform.SetLocalScale(Vector3(0.5F, 0.5F, 0.5F));
    transform.SetPosition(target->Position() + Vector3(0, DropHeight, 0));
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    sequence.Insert(0.0F, Platform::Tween::Move(transform, target->Position(), 0.75F).SetEase(positionCurve));
    if (auto* group = canvasGroup.Get()) {
        // Starts after FadeIn's 0.5 s, so the two fades never fight over the alpha, and ends at
        // 0.75 s together with the move.
        sequence.Insert(0.55F, Platform::Tween::Fade(*group, 0.0F, 0.2F));
    }
    // Fires 0.05 s before the move ends, so the puff covers the arrival. The spawner is captured
    // by value and stays alive until then.
    sequence.InsertCallback(0.7F, [&transform, spawner = effects] {
        if (spawner) {
            spawner->SpawnFluff(transform);
        }
    });
    sequence.SetLink(GetGameObject());
    co_await Platform::Tween::ToTask(sequence);
}

Platform::Async::Task<> ProgressionViewFlyer::Animate(bool isLast) {
    // The object may be destroyed during any wait, so this reference is tested before members are
    // used again.
    const ObjectRef<ProgressionViewFlyer> self(this);
    Platform::Async::Forget(FadeIn());
    co_await MoveToTarget();
    // Whatever the tweens left visible melts away, the flyer's own image last.
    do {
        if (!self) {
            co_return;
        }
        // Each frame removes a share of what is left: at 60 frames a second about 0.13, so alpha
        // goes 1, 0.87, 0.75. It never quite reaches 0, hence the 0.01 limit, passed after some 33
        // frames.
        const float fraction = Platform::Engine::Time::UnscaledDeltaTime() * 8.0F;
        // Hidden ones too: a flyer whose object was switched off still ends its landing.
        for (auto* image : GetGameObject().GetComponentsInChildren<Platform::Ui::Image>(true)) {
            auto color = image->GetColor();
            color.a = Lerp(color.a, 0.0F, fraction);
            image->SetColor(color);
        }
        co_await EndOfFrame();
    } while (self && ImageOf(&GetTransform()) != nullptr && ImageOf(&GetTransform())->GetColor().a > 0.01F);
    if (!self || !isLast) {
        co_return;
    }
    if (effects) {
        effects->SpawnShine(GetTransform());
    }
    // Held in a local so that the loop below needs nothing of the flyer: the piece can finish
    // fading in even if the flyer is destroyed meanwhile.
    const ObjectRef<Platform::Engine::Transform> target(targetTransform.Get());
    do {
        auto* image = ImageOf(target.Get());
        if (image == nullptr) {
            co_return;
        }
        auto color = image->GetColor();
        color.a = Lerp(color.a, 1.0F, Platform::Engine::Time::UnscaledDeltaTime() * 8.0F);
        image->SetColor(color);
        // The same curve upwards, ending at 0.99 or more, or as soon as the piece or its image is
        // gone.
        co_await EndOfFrame();
    } while (ImageOf(target.Get()) != nullptr && ImageOf(target.Get())->GetColor().a < 0.99F);
}

Platform::Async::Task<> ProgressionViewFlyer::FadeOut() {
    auto& transform = GetTransform();
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    sequence.Insert(0.0F,
                    Platform::Tween::Move(transform, transform.Position() - Vector3(0, DropHeight, 0), 0.5F));
    if (auto* group = canvasGroup.Get()) {
        // Starts from full alpha, whatever an earlier fade left, so that the vanishing spans the
        // whole half second of the drop.
        group->SetAlpha(1);
        sequence.Insert(0.0F, Platform::Tween::Fade(*group, 0.0F, 0.5F));
    }
    sequence.SetLink(GetGameObject());
    co_await Platform::Tween::ToTask(sequence);
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
