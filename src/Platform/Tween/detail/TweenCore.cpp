/*
 * Moves a tween's play head and turns its position into shown values, callbacks and completion.
 * Advance uses up the delay, then GotoElapsed does the rest: it starts the tween, finishes passed
 * loops, applies the new position and ends the tween; Complete and Rewind go through it too. A
 * sequence moves its parts with the same GotoElapsed, through ShowChild, so they follow its time
 * line. Callbacks may kill the tween, hence the checks of killed after them.
 */
#include "Platform/Tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Tween::detail {
namespace {

// Frame times arrive as floats: sums of them fall a hair short of the durations they add up to, which
// must not cost a whole extra frame.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace

double TweenCore::TotalDuration() const {
    if (Infinite()) {
        return std::numeric_limits<double>::infinity();
    }
    return LoopDuration() * std::max(loops, 1);
}

double TweenCore::TotalDurationWithDelay() const {
    return delay + TotalDuration();
}

int TweenCore::LoopIndex(double at) const {
    const double loopDuration = LoopDuration();
    if (!(loopDuration > 0)) {
        return 0;
    }
    double index = std::floor(at / loopDuration);
    if (!Infinite()) {
        // The end belongs to the last loop: 3 loops of 2 s at 6 s give floor 3, capped to 2. At 2
        // s the index is already 1.
        index = std::min(index, static_cast<double>(std::max(loops, 1) - 1));
    }
    return static_cast<int>(std::max(index, 0.0));
}

double TweenCore::EaseAt(double fraction, Ease fallback) const {
    if (easeCurve) {
        return easeCurve->Evaluate(static_cast<float>(fraction));
    }
    return EaseEvaluate(ease == Ease::Unset ? fallback : ease, static_cast<float>(fraction), 1.0F, overshoot,
                        period);
}

void TweenCore::GotoElapsed(double to, bool callbacks) {
    if (killed) {
        return;
    }
    // Start values are captured at the first move, not when the tween is made. A silent first move
    // also uses up onStart.
    if (!started) {
        if (LinkBroken() || !Startup()) {
            Kill();
            return;
        }
        started = true;
        if (callbacks && onStart) {
            onStart();
            if (killed) {
                return;
            }
        }
    }
    const double loopDuration = LoopDuration();
    const double total = TotalDuration();
    to = std::clamp(to, 0.0, total);
    if (to > total - kTimeEpsilon) {
        to = total;
    }
    int loop = LoopIndex(elapsed);
    const int toLoop = LoopIndex(to);
    // Going back to an earlier loop starts over and replays from loop 0 up to toLoop.
    if (toLoop < loop) {
        ResetToStart();
        loop = 0;
    }
    // Finish each loop passed on the way, so a long frame never skips a loop's end.
    while (loop < toLoop) {
        // With three 1 s loops, going from 0.5 to 2.25 applies loops 0 and 1 at their full length,
        // then loop 2 at 0.25 below.
        Apply(loop, loopDuration, callbacks);
        if (killed) {
            return;
        }
        ++loop;
        if (callbacks && onStepComplete) {
            onStepComplete();
            if (killed) {
                return;
            }
        }
        BeginLoop(loop);
    }
    elapsed = to;
    const double position =
        loopDuration > 0 ? std::clamp(to - toLoop * loopDuration, 0.0, loopDuration) : 0.0;
    Apply(toLoop, position, callbacks);
    if (killed) {
        return;
    }
    if (callbacks && onUpdate) {
        onUpdate();
        if (killed) {
            return;
        }
    }
    // Moving back from the end clears the flag, so reaching the end again completes again.
    if (Infinite() || to < total) {
        completed = false;
        return;
    }
    if (completed) {
        return;
    }
    completed = true;
    if (callbacks && onStepComplete) {
        onStepComplete();
        if (killed) {
            return;
        }
    }
    if (callbacks && onComplete) {
        onComplete();
        if (killed) {
            return;
        }
    }
    NotifyEnd();
    // A sequence's part stays alive, since the sequence may play it again.
    if (autoKill && parent == nullptr) {
        Kill();
    }
}

void TweenCore::Advance(double dt) {
    if (!delayDone) {
        delayElapsed += dt;
        if (delayElapsed < delay - kTimeEpsilon) {
            return;
        }
        // Time beyond the delay is not lost: delay 0.5, 0.4 already waited and a dt of 0.25 leave
        // about 0.15 to play.
        dt = std::max(delayElapsed - delay, 0.0);
        delayElapsed = delay;
        delayDone = true;
    }
    GotoElapsed(elapsed + dt, true);
}

void TweenCore::Kill() {
    if (killed) {
        return;
    }
    // Set before the callbacks run, so a Kill made from one returns at once.
    killed = true;
    playing = false;
    OnKilled();
    // Run the callback from a local: it may drop the last handle to this tween.
    if (auto callback = std::move(onKill)) {
        callback();
    }
    NotifyEnd();
}

void TweenCore::Complete(bool callbacks) {
    if (killed) {
        return;
    }
    delayDone = true;
    delayElapsed = delay;
    if (Infinite()) {
        // Ends where the current loop ends.
        loops = LoopIndex(elapsed) + 1;
    }
    GotoElapsed(TotalDuration(), callbacks);
}

void TweenCore::Rewind(bool includeDelay) {
    if (killed) {
        return;
    }
    // With a total of 0, going to 0 would count as reaching the end and complete the tween.
    if (started && TotalDuration() > 0) {
        GotoElapsed(0, false);
    }
    elapsed = 0;
    completed = false;
    playing = false;
    if (includeDelay) {
        delayElapsed = 0;
        delayDone = false;
    }
}

void TweenCore::NotifyEnd() {
    // Taken out first, so each listener is told once and may add others during the walk.
    auto listeners = std::move(endListeners);
    endListeners.clear();
    for (auto& listener : listeners) {
        listener();
    }
}

void CallbackCore::Apply(int /*loop*/, double position, bool callbacks) {
    // Runs when a loop's full wait is reached; a silent move, such as a rewind, does not run it.
    if (callbacks && position >= wait_ && callback_) {
        callback_();
    }
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> child) {
    child->parent = this;
    child->startInParent = at;
    child->lastLocalInParent = -1;
    lastStart_ = at;
    // A part at 2 s with a 0.5 s delay and 1 s of play ends at 3.5, so a 3 s sequence grows to
    // 3.5.
    duration_ = std::max(duration_, at + child->TotalDurationWithDelay());
    children_.push_back(std::move(child));
}

void SequenceCore::Apply(int loop, double position, bool callbacks) {
    double t = position;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        // Mirrored before easing, so the way back retraces the eased curve: in a 4 s sequence,
        // position 1 becomes 3.
        t = duration_ - t;
    }
    if ((ease != Ease::Unset || easeCurve) && duration_ > 0) {
        t = duration_ * EaseAt(t / duration_, Ease::Linear);
    }
    RenderChildren(t, callbacks);
}

void SequenceCore::ResetToStart() {
    RewindChildren();
}

void SequenceCore::BeginLoop(int /*loop*/) {
    // A Yoyo loop turns around where it is; the others start the parts over.
    if (loopType != LoopType::Yoyo) {
        RewindChildren();
    }
}

void SequenceCore::OnKilled() {
    for (const auto& child : children_) {
        child->Kill();
    }
}

void SequenceCore::RenderChildren(double to, bool callbacks) {
    // A zero-length sequence must pass on, or its parts would never be shown.
    if (to <= 0 && duration_ > 0) {
        RewindChildren();
        return;
    }
    const double from = shownAt_;
    if (to > from) {
        // Forward in insertion order: a later part on the same property wins. Parts whose shown time does
        // not change are left alone, so a finished part never overrides a running one.
        for (std::size_t i = 0; i < children_.size(); ++i) {
            const std::shared_ptr<TweenCore> child = children_[i];
            if (child->killed || to + kTimeEpsilon < child->startInParent) {
                continue;
            }
            const double local = std::clamp(to - child->startInParent, 0.0, child->TotalDurationWithDelay());
            if (local == child->lastLocalInParent) {
                continue;
            }
            child->lastLocalInParent = local;
            ShowChild(*child, local, callbacks);
            if (killed) {
                return;
            }
        }
    } else if (to < from) {
        // Backward in reverse order, so the earliest part on a property shows last.
        for (std::size_t i = children_.size(); i-- > 0;) {
            const std::shared_ptr<TweenCore> child = children_[i];
            if (child->killed || child->lastLocalInParent < 0) {
                continue;
            }
            const double local = std::clamp(to - child->startInParent, 0.0, child->TotalDurationWithDelay());
            if (local != child->lastLocalInParent) {
                ShowChild(*child, local, false);
            }
            // Back before its start, the part counts as not reached, so playing forward shows it
            // afresh and it can complete again.
            if (to < child->startInParent) {
                child->lastLocalInParent = -1;
                child->completed = false;
            } else {
                child->lastLocalInParent = local;
            }
            if (killed) {
                return;
            }
        }
    }
    shownAt_ = to;
}

void SequenceCore::RewindChildren() {
    for (std::size_t i = children_.size(); i-- > 0;) {
        const std::shared_ptr<TweenCore> child = children_[i];
        // Parts not reached yet are left out; showing one could start it and capture its values
        // too early.
        if (child->killed || child->lastLocalInParent < 0) {
            continue;
        }
        if (child->lastLocalInParent != 0) {
            ShowChild(*child, 0, false);
        }
        child->lastLocalInParent = -1;
        child->completed = false;
        if (killed) {
            return;
        }
    }
    shownAt_ = -1;
}

void SequenceCore::ShowChild(TweenCore& child, double local, bool callbacks) {
    const double inner = local - child.delay;
    if (inner < -kTimeEpsilon && !child.started) {
        return;  // still in its own delay
    }
    child.delayDone = inner >= 0;
    // The part's own playing flag and timeScale are not read here: the sequence's time alone moves
    // it.
    child.GotoElapsed(std::max(inner, 0.0), callbacks);
}

}  // namespace Platform::Tween::detail
