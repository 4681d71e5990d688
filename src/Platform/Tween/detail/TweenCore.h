#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/LoopType.h"

namespace Platform::Tween::detail {

class SequenceCore;

// The shared state behind a Tween handle: settings, callbacks and the play head. Owned by the tween
// manager while it plays (or by its sequence) and by every handle. Main thread only.
//
// Time model: after `delay`, `elapsed` runs from 0 to LoopDuration() x loops (unbounded for infinite
// loops). Each loop plays 0..LoopDuration(); a Yoyo loop with an odd index plays it backwards.
class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings.
    Ease ease = Ease::Unset;
    std::shared_ptr<const AnimationCurve> easeCurve;
    float overshoot = kDefaultOvershoot;
    float period = kDefaultPeriod;
    float delay = 0;
    int loops = 1;  // -1: infinite
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;
    float timeScale = 1;
    bool unscaled = false;
    const void* target = nullptr;
    Engine::ObjectRef<Engine::GameObject> link;
    bool linked = false;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    // Told once when the tween completes or is killed (awaiters).
    std::vector<std::function<void()>> endListeners;

    // State.
    bool killed = false;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool delayDone = false;
    double delayElapsed = 0;
    double elapsed = 0;

    // Inside a sequence: the owner, where the tween starts in it, and the sequence-local time it was last
    // shown at (-1: not reached yet).
    SequenceCore* parent = nullptr;
    double startInParent = 0;
    double lastLocalInParent = -1;

    [[nodiscard]] virtual double LoopDuration() const = 0;
    [[nodiscard]] bool Infinite() const { return loops < 0; }
    // All loops, without the delay; infinity for infinite loops.
    [[nodiscard]] double TotalDuration() const;
    [[nodiscard]] double TotalDurationWithDelay() const;
    [[nodiscard]] int LoopIndex(double at) const;
    [[nodiscard]] bool LinkBroken() const { return linked && !link; }

    // Moves the play head to `to` (clamped), applying the values it stands for. Callbacks run only with
    // `callbacks`. Completion (and the auto-kill of a top-level tween) happens here.
    void GotoElapsed(double to, bool callbacks);
    // Advances a top-level tween by a frame's worth of its own time (delay first).
    void Advance(double dt);
    // Marks the tween dead (children too), runs onKill and tells the awaiters.
    void Kill();
    // Jumps to the end: the current loop's end for infinite tweens.
    void Complete(bool callbacks);
    void Rewind(bool includeDelay);
    // Evaluates the tween's ease at a fraction 0..1 of a loop.
    [[nodiscard]] double EaseAt(double fraction, Ease fallback) const;

    // Value tweens only: false for the others.
    virtual bool MakeFrom(bool /*relative*/) { return false; }
    virtual bool MakeRelative(bool /*relative*/) { return false; }

protected:
    // Captures start values; false when the target is gone (the tween is then killed).
    virtual bool Startup() = 0;
    // Shows the state at `position` (0..LoopDuration()) of loop `loop`.
    virtual void Apply(int loop, double position, bool callbacks) = 0;
    // Called when the play head jumps back before the loop it is in: sequences reset their parts.
    virtual void ResetToStart() {}
    // Called between two loops while playing forward.
    virtual void BeginLoop(int /*loop*/) {}
    virtual void OnKilled() {}

private:
    void NotifyEnd();
};

// A tween that only waits and runs one callback: delayed calls and sequence callbacks.
class CallbackCore final : public TweenCore {
public:
    CallbackCore(std::function<void()> callback, double wait) : callback_(std::move(callback)), wait_(wait) {}
    [[nodiscard]] double LoopDuration() const override { return wait_; }

protected:
    bool Startup() override { return true; }
    void Apply(int loop, double position, bool callbacks) override;

private:
    std::function<void()> callback_;
    double wait_;
};

// An ordered list of tweens placed on one time line.
class SequenceCore final : public TweenCore {
public:
    [[nodiscard]] double LoopDuration() const override { return duration_; }

    // Places `child` at `at`; the sequence grows to cover its end.
    void Insert(double at, std::shared_ptr<TweenCore> child);
    void AppendInterval(double seconds) { duration_ += seconds; }
    [[nodiscard]] double Duration() const { return duration_; }
    [[nodiscard]] double LastStart() const { return lastStart_; }
    [[nodiscard]] const std::vector<std::shared_ptr<TweenCore>>& Children() const { return children_; }

protected:
    bool Startup() override { return true; }
    void Apply(int loop, double position, bool callbacks) override;
    void ResetToStart() override;
    void BeginLoop(int loop) override;
    void OnKilled() override;

private:
    void RenderChildren(double to, bool callbacks);
    void RewindChildren();
    void ShowChild(TweenCore& child, double local, bool callbacks);

    std::vector<std::shared_ptr<TweenCore>> children_;
    double duration_ = 0;
    double lastStart_ = 0;
    double shownAt_ = -1;  // sequence-local time last shown; -1: at the start, nothing reached
};

}  // namespace Platform::Tween::detail
