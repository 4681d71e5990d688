/*
 * Implements the tween handle as a thin layer over a shared core, so a change made through one
 * copy shows in all of them. Queries on an empty handle return neutral values, and settings on it
 * do nothing but still return the handle for chaining. Settings write to the core directly, some
 * only before the tween starts. Play controls first pass through Controllable, then change the
 * playing flag or call the core.
 */
#include "Platform/Tween/Tween.h"

#include <limits>
#include <stdexcept>

#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/detail/TweenCore.h"

namespace Platform::Tween {

namespace {

// A tween placed in a sequence fails this test because the parent drives its time; its own
// controls would pull it out of step.
bool Controllable(const std::shared_ptr<detail::TweenCore>& core) {
    return core && !core->killed && core->parent == nullptr;
}

}  // namespace

bool Tween::IsActive() const {
    return core_ && !core_->killed;
}

bool Tween::IsPlaying() const {
    return IsActive() && core_->playing && !core_->completed;
}

bool Tween::IsComplete() const {
    return core_ && core_->completed;
}

bool Tween::IsInSequence() const {
    return core_ && core_->parent != nullptr;
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) {
        return 0;
    }
    return static_cast<float>(includeLoops ? core_->TotalDuration() : core_->LoopDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    if (!core_) {
        return 0;
    }
    if (includeLoops) {
        return static_cast<float>(core_->elapsed);
    }
    const double loopDuration = core_->LoopDuration();
    // Takes off the whole loops already played: with 2 s loops and 5 s elapsed, loop index 2
    // leaves 1 s.
    return static_cast<float>(core_->elapsed - core_->LoopIndex(core_->elapsed) * loopDuration);
}

float Tween::Delay() const {
    return core_ ? core_->delay : 0;
}

int Tween::Loops() const {
    return core_ ? core_->loops : 0;
}

int Tween::CompletedLoops() const {
    if (!core_) {
        return 0;
    }
    // A completed tween reports its full loop count; the max turns the -1 of an infinite tween
    // into 1.
    return core_->completed ? std::max(core_->loops, 1) : core_->LoopIndex(core_->elapsed);
}

float Tween::TimeScale() const {
    return core_ ? core_->timeScale : 1;
}

const void* Tween::Target() const {
    return core_ ? core_->target : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->ease = ease;
        // A curve set earlier is dropped so that the named ease is the one in force.
        core_->easeCurve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (core_) {
        SetEase(ease);
        core_->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (core_) {
        SetEase(ease);
        core_->overshoot = amplitude;
        core_->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (core_) {
        // The core keeps its own copy, so the caller's curve may change or go away afterwards.
        core_->easeCurve = std::make_shared<const AnimationCurve>(curve);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Once the tween has started, the call is ignored without an error.
    if (core_ && !core_->started) {
        core_->delay = std::max(seconds, 0.0F);
        core_->delayDone = false;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (core_ && !core_->started) {
        // Any negative count becomes -1, for endless, and 0 becomes 1, so -5 loops forever and 0
        // plays once.
        core_->loops = loops < 0 ? -1 : std::max(loops, 1);
        core_->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) {
        core_->autoKill = autoKill;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // An empty handle is skipped quietly, but a core that refuses the change makes this throw,
    // unlike the other settings.
    if (core_ && !core_->MakeRelative(relative)) {
        throw std::logic_error("SetRelative is for value tweens before they start");
    }
    return *this;
}

Tween& Tween::From(bool relative) {
    if (core_ && !core_->MakeFrom(relative)) {
        throw std::logic_error("From is for value tweens before they start");
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (core_) {
        core_->target = target;
    }
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (core_) {
        core_->timeScale = std::max(scale, 0.0F);
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (core_) {
        core_->unscaled = unscaled;
    }
    return *this;
}

Tween& Tween::SetLink(const Engine::GameObject& gameObject) {
    if (core_) {
        // The const_cast is there because the reference holds a non-const pointer; the object
        // isn't changed here.
        core_->link = Engine::ObjectRef<Engine::GameObject>(const_cast<Engine::GameObject*>(&gameObject));
        core_->linked = true;
    }
    return *this;
}

// Each event holds a single callback, so a second call replaces the first; an empty function
// clears it.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) {
        core_->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) {
        core_->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_) {
        core_->onStepComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) {
        core_->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) {
        core_->onKill = std::move(callback);
    }
    return *this;
}

void Tween::Play() {
    if (Controllable(core_)) {
        core_->playing = true;
    }
}

void Tween::Pause() {
    if (Controllable(core_)) {
        core_->playing = false;
    }
}

void Tween::TogglePause() {
    if (Controllable(core_)) {
        core_->playing = !core_->playing;
    }
}

void Tween::Rewind(bool includeDelay) {
    if (Controllable(core_)) {
        core_->Rewind(includeDelay);
    }
}

void Tween::Restart(bool includeDelay) {
    if (Controllable(core_)) {
        // The local reference keeps the core alive through the call, even if code run by it resets
        // this handle. The same holds for Goto, Complete and Kill.
        const auto keep = core_;
        keep->Rewind(includeDelay);
        // The tween may have been killed during the rewind, and a killed one must not be set
        // playing.
        if (!keep->killed) {
            keep->playing = true;
        }
    }
}

void Tween::Goto(float seconds, bool andPlay) {
    if (!Controllable(core_)) {
        return;
    }
    const auto keep = core_;
    // The delay is marked as fully served so that playing on from the new position doesn't wait
    // for it again.
    keep->delayDone = true;
    keep->delayElapsed = keep->delay;
    keep->GotoElapsed(std::max(static_cast<double>(seconds), 0.0), false);
    if (!keep->killed) {
        // With the default argument this pauses a tween that was playing.
        keep->playing = andPlay;
    }
}

void Tween::Complete(bool withCallbacks) {
    if (Controllable(core_)) {
        const auto keep = core_;
        keep->Complete(withCallbacks);
    }
}

void Tween::Kill(bool complete) {
    if (!Controllable(core_)) {
        return;
    }
    const auto keep = core_;
    // Completing alone leaves a tween with auto-kill off alive, so Kill follows in both cases.
    if (complete) {
        keep->Complete(true);
    }
    keep->Kill();
}

}  // namespace Platform::Tween
