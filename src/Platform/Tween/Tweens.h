#pragma once

#include <functional>

#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Color.h"

namespace Platform::Tween {

// The tween engine: makes tweens and advances every playing one once per frame, in the engine's tween
// step (after the late updates), by the frame's scaled or unscaled time. Without a running Application
// (or to drive them by hand) call Update. Main thread only.
class Tweens {
public:
    Tweens() = delete;

    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    // From the getter's value when the tween starts to `endValue`.
    static Tween To(Getter<float> getter, Setter<float> setter, float endValue, float duration);
    // Whole numbers (counters): the value is rounded to the nearest integer, halves to the even one. A
    // name of its own, so a float tween given a whole end value never turns into this one.
    static Tween ToInt(Getter<int> getter, Setter<int> setter, int endValue, float duration);
    static Tween To(Getter<Engine::Vector2> getter, Setter<Engine::Vector2> setter, Engine::Vector2 endValue,
                    float duration);
    static Tween To(Getter<Engine::Vector3> getter, Setter<Engine::Vector3> setter, Engine::Vector3 endValue,
                    float duration);
    static Tween To(Getter<Ui::Color> getter, Setter<Ui::Color> setter, Ui::Color endValue, float duration);

    // Swings out by `punch` and back to the start: `vibrato` further swings of shrinking size, the ones
    // to the other side scaled by `elasticity` (0: never past the start, 1: as far as the swing).
    static Tween Punch(Getter<Engine::Vector3> getter, Setter<Engine::Vector3> setter, Engine::Vector3 punch,
                       float duration, int vibrato = 10, float elasticity = 1);
    static Tween Punch(Getter<float> getter, Setter<float> setter, float punch, float duration,
                       int vibrato = 10, float elasticity = 1);
    // Shakes around the start and returns to it: about `vibrato` moves per second of up to `strength` on
    // each axis, alternating sides; `randomness` (0..180 degrees) lets each move stray from the plain
    // alternation; `snapping` rounds to whole units; `fadeOut` shrinks the moves towards the end.
    static Tween Shake(Getter<Engine::Vector3> getter, Setter<Engine::Vector3> setter, float duration,
                       Engine::Vector3 strength, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
    // Moves to `endValue` in `numJumps` hops of height `jumpPower` (along y); the ease spans the whole
    // move.
    static Tween Jump(Getter<Engine::Vector3> getter, Setter<Engine::Vector3> setter,
                      Engine::Vector3 endValue, float jumpPower, int numJumps, float duration);

    // An empty sequence, playing (from the next frame) unless paused.
    static Sequence CreateSequence();
    // Runs `callback` after `delay` seconds; by default on unscaled time, so the game's time scale does not
    // stretch it.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

    // Target-wide calls over the tweens that are not inside a sequence. Each returns how many it touched.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target, bool withCallbacks = true);
    static int Pause(const void* target);
    static int Play(const void* target);
    // A tween with this target that is neither killed nor complete (and, if asked, playing).
    [[nodiscard]] static bool IsTweening(const void* target, bool alsoCheckIfPlaying = false);
    static int KillAll(bool complete = false);
    // Drops every tween without callbacks (used when the application shuts down).
    static void Clear();

    // Tweens not killed, counting sequences but not their parts.
    [[nodiscard]] static int TotalActiveTweens();
    [[nodiscard]] static int TotalPlayingTweens();

    // Advances every playing tween; the engine calls it once per frame.
    static void Update(float deltaTime, float unscaledDeltaTime);

    [[nodiscard]] static constexpr Ease DefaultEase() { return kDefaultEase; }
};

}  // namespace Platform::Tween
