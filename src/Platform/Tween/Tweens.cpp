/*
 * Keeps the process-wide list of live tweens and steps it from the engine's frame hook. Making a
 * tween registers its core here, and the first registration installs the hook that calls Update.
 * Update gives each playing top-level tween its time step; the target-wide calls may come from
 * outside that walk or from callbacks within it. Because callbacks can re-enter these functions,
 * dead or adopted tweens are erased in Compact, which waits until no update is running.
 */
#include "Platform/Tween/Tweens.h"

#include <exception>
#include <memory>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/detail/TweenCore.h"
#include "Platform/Tween/detail/TweenRegistry.h"

namespace Platform::Tween {
namespace {

using detail::TweenCore;

struct Manager {
    // May still hold killed tweens and ones moved into a sequence until Compact runs, so readers
    // filter with IsTopLevel.
    std::vector<std::shared_ptr<TweenCore>> tweens;
    bool hooked = false;
    bool updating = false;
};

// Shared so the hook's guard can tell, at process exit, whether the manager is still there.
const std::shared_ptr<Manager>& Holder() {
    static const auto manager = std::make_shared<Manager>();
    return manager;
}

Manager& State() {
    return *Holder();
}

// Lives in the engine's frame hook; the engine drops its hooks when the application shuts down, and with
// them the tweens of that run (their objects are gone).
struct HookGuard {
    explicit HookGuard(std::weak_ptr<Manager> owner) : manager(std::move(owner)) {}
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;
    ~HookGuard() {
        if (const auto owner = manager.lock()) {
            owner->hooked = false;
            Tweens::Clear();
        }
    }
    // Weak, so a hook that outlives the manager at process exit finds nothing to clear.
    std::weak_ptr<Manager> manager;
};

void EnsureHooked() {
    Manager& manager = State();
    if (manager.hooked) {
        return;
    }
    manager.hooked = true;
    // Copies of the lambda share this one guard, so its destructor runs when the last copy is
    // dropped, not with each copy.
    auto guard = std::make_shared<HookGuard>(Holder());
    Engine::Application::AddFrameHook(Engine::HookPhase::Tween, [guard] {
        Tweens::Update(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    }).Detach();
}

// A tween put into a sequence gets a parent and is driven by it from then on, so the manager
// passes it over.
bool IsTopLevel(const TweenCore& tween) {
    return !tween.killed && tween.parent == nullptr;
}

// A snapshot, so callbacks may add or kill tweens while it is walked.
std::vector<std::shared_ptr<TweenCore>> TopLevelWithTarget(const void* target) {
    std::vector<std::shared_ptr<TweenCore>> found;
    for (const auto& tween : State().tweens) {
        if (IsTopLevel(*tween) && tween->target == target) {
            found.push_back(tween);
        }
    }
    return found;
}

// Erasing during Update would shift the indexes it walks by, so calls made from callbacks leave
// the list alone and Update compacts at its end.
void Compact() {
    Manager& manager = State();
    if (!manager.updating) {
        std::erase_if(manager.tweens, [](const auto& tween) { return !IsTopLevel(*tween); });
    }
}

// onKill and the end listeners are user code; an exception from one is logged so that the other
// tweens still get their step.
void KillQuietly(TweenCore& tween) {
    try {
        tween.Kill();
    } catch (const std::exception& ex) {
        Engine::Debug::LogException(ex);
    }
}

}  // namespace

namespace detail {

void RegisterTween(std::shared_ptr<TweenCore> core) {
    EnsureHooked();
    State().tweens.push_back(std::move(core));
}

}  // namespace detail

Sequence Tweens::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    detail::RegisterTween(core);
    return Sequence(std::move(core));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The wait is the core's loop duration, not its delay. A negative delay such as -2 becomes 0,
    // so the callback runs at the first step.
    auto core = std::make_shared<detail::CallbackCore>(std::move(callback), std::max(delay, 0.0F));
    core->unscaled = ignoreTimeScale;
    detail::RegisterTween(core);
    return Tween(std::move(core));
}

int Tweens::Kill(const void* target, bool complete) {
    int count = 0;
    for (const auto& tween : TopLevelWithTarget(target)) {
        // A callback of an earlier tween in the snapshot may have killed this one; it is then not
        // counted.
        if (tween->killed) {
            continue;
        }
        if (complete) {
            tween->Complete(true);
        }
        tween->Kill();
        ++count;
    }
    Compact();
    return count;
}

int Tweens::Complete(const void* target, bool withCallbacks) {
    int count = 0;
    for (const auto& tween : TopLevelWithTarget(target)) {
        // Finished tweens kept alive without auto-kill are passed over and not counted.
        if (tween->killed || tween->completed) {
            continue;
        }
        tween->Complete(withCallbacks);
        ++count;
    }
    Compact();
    return count;
}

int Tweens::Pause(const void* target) {
    int count = 0;
    for (const auto& tween : TopLevelWithTarget(target)) {
        if (tween->playing) {
            tween->playing = false;
            ++count;
        }
    }
    return count;
}

int Tweens::Play(const void* target) {
    int count = 0;
    for (const auto& tween : TopLevelWithTarget(target)) {
        if (!tween->playing && !tween->completed) {
            tween->playing = true;
            ++count;
        }
    }
    return count;
}

bool Tweens::IsTweening(const void* target, bool alsoCheckIfPlaying) {
    for (const auto& tween : State().tweens) {
        if (IsTopLevel(*tween) && tween->target == target && !tween->completed &&
            (!alsoCheckIfPlaying || tween->playing)) {
            return true;
        }
    }
    return false;
}

int Tweens::KillAll(bool complete) {
    const std::vector<std::shared_ptr<TweenCore>> all = State().tweens;
    int count = 0;
    for (const auto& tween : all) {
        // Checked at each turn, as a callback may have killed this tween or put it into a sequence
        // since the copy was made.
        if (!IsTopLevel(*tween)) {
            continue;
        }
        if (complete) {
            tween->Complete(true);
        }
        tween->Kill();
        ++count;
    }
    Compact();
    return count;
}

void Tweens::Clear() {
    // Moved out first: destroying a tween may run code that makes new ones.
    const std::vector<std::shared_ptr<TweenCore>> all = std::move(State().tweens);
    State().tweens.clear();
    for (const auto& tween : all) {
        // Set directly rather than through Kill, so onKill does not run and a later Kill on a
        // handle returns at once.
        tween->killed = true;
        tween->endListeners.clear();
    }
}

int Tweens::TotalActiveTweens() {
    int count = 0;
    for (const auto& tween : State().tweens) {
        count += IsTopLevel(*tween) ? 1 : 0;
    }
    return count;
}

int Tweens::TotalPlayingTweens() {
    int count = 0;
    for (const auto& tween : State().tweens) {
        count += IsTopLevel(*tween) && tween->playing && !tween->completed ? 1 : 0;
    }
    return count;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    Manager& manager = State();
    // A callback that calls Update gets no nested step, which would move tweens twice in one
    // frame.
    if (manager.updating) {
        return;
    }
    manager.updating = true;
    // Tweens made during this walk first play in the next update.
    const std::size_t count = manager.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Held by value: a callback may register a tween, and the vector's growth would invalidate
        // a reference into it.
        const std::shared_ptr<TweenCore> tween = manager.tweens[i];
        if (!IsTopLevel(*tween) || !tween->playing || tween->completed) {
            continue;
        }
        if (tween->LinkBroken()) {
            KillQuietly(*tween);
            continue;
        }
        // With an unscaled frame of 0.02 s and a timeScale of 2, an unscaled tween moves 0.04 s.
        const double step =
            static_cast<double>(tween->unscaled ? unscaledDeltaTime : deltaTime) * tween->timeScale;
        try {
            tween->Advance(step);
        } catch (const std::exception& ex) {
            // A failing callback would fail every frame: the tween goes.
            Engine::Debug::LogException(ex);
            KillQuietly(*tween);
        }
    }
    // Must come before Compact, which does nothing while the flag is set.
    manager.updating = false;
    Compact();
}

}  // namespace Platform::Tween
