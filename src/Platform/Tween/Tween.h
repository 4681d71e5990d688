#pragma once

#include <functional>
#include <memory>

#include "Platform/Tween/Ease.h"
#include "Platform/Tween/LoopType.h"

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Tween {

class AnimationCurve;
namespace detail {
class TweenCore;
}

// A handle to a running animation: a value tween, a sequence, or a delayed call. Copies name the same
// tween. A new tween plays from the next frame's tween step (Tweens.h) unless paused; once complete it is
// killed, unless auto-kill is off. A killed tween is inert: every control call on it does nothing.
// Inside a sequence a tween is driven by the sequence; its own play controls do nothing.
// Settings return the handle so they chain. Main thread only.
class Tween {
public:
    // An empty handle (IsValid() is false).
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(core_); }
    // Valid and not killed.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] bool IsInSequence() const;
    // One loop, or all loops (infinity for infinite loops); the delay is not included.
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    // Time played, without the delay; within the current loop unless `includeLoops`.
    [[nodiscard]] float Elapsed(bool includeLoops = true) const;
    [[nodiscard]] float Delay() const;
    [[nodiscard]] int Loops() const;
    [[nodiscard]] int CompletedLoops() const;
    [[nodiscard]] float TimeScale() const;
    [[nodiscard]] const void* Target() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetEase(Ease ease, float amplitude, float period);
    // Eases with a curve over 0..1.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // -1 loops forever.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Tween& SetAutoKill(bool autoKill = true);
    // The end value is added to the start value captured when the tween starts. Value tweens only.
    Tween& SetRelative(bool relative = true);
    // Plays from the given end value to the current one, showing the given value at once; relative: from
    // the current value plus the given one. Value tweens only.
    Tween& From(bool relative = false);
    // What target-wide calls (Tweens::Kill, Tweens::IsTweening, ...) find the tween by.
    Tween& SetTarget(const void* target);
    Tween& SetTimeScale(float scale);
    // Counts unscaled frame time (keeps its pace while the game's time scale is changed or 0).
    Tween& SetUnscaledTime(bool unscaled = true);
    // Kills the tween when `gameObject` is destroyed, before it would touch it again.
    Tween& SetLink(const Engine::GameObject& gameObject);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Play();
    void Pause();
    void TogglePause();
    // Back to the start values, paused; with `includeDelay` the delay runs again on the next play.
    void Rewind(bool includeDelay = true);
    void Restart(bool includeDelay = true);
    // Jumps to `seconds` into the tween (past the delay, loops counted), without callbacks.
    void Goto(float seconds, bool andPlay = false);
    // Jumps to the end (of the current loop, for infinite loops); the usual completion follows.
    void Complete(bool withCallbacks = true);
    void Kill(bool complete = false);

    [[nodiscard]] const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace Platform::Tween
