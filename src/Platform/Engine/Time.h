#pragma once

#include <cstdint>

namespace Platform::Engine {

// Frame time, in seconds, as of the current frame. Application advances it once per frame; in a
// fixed-step run every frame lasts exactly the fixed step in scaled, unscaled and real time alike, so
// tests and automation are deterministic.
class Time {
public:
    Time() = delete;

    // Scaled seconds the current frame advanced by (unscaled × time scale); 0 before the first frame. Inside
    // FixedUpdate: the fixed step.
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    // Scaled seconds, the sum of all frames' deltas including the current one.
    [[nodiscard]] static double GetTime();
    [[nodiscard]] static double UnscaledTime();
    // Scaled seconds since the last scene finished loading.
    [[nodiscard]] static double TimeSinceLevelLoad();
    // Frames begun so far; the first frame is 1.
    [[nodiscard]] static int64_t FrameCount();
    // Real seconds since start-up (the fixed steps in a fixed-step run).
    [[nodiscard]] static double RealtimeSinceStartup();
    [[nodiscard]] static float TimeScale();
    // Negative values are clamped to 0 (paused: scaled time stands still, unscaled time goes on).
    static void SetTimeScale(float scale);
    // Scaled seconds of one FixedUpdate step (0.02 unless set; values below 0.0001 become 0.0001).
    [[nodiscard]] static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Scaled seconds up to the end of the last fixed step run; never ahead of GetTime().
    [[nodiscard]] static double FixedTime();
    // True while the engine runs the FixedUpdate pass.
    [[nodiscard]] static bool InFixedTimeStep();

    // A frame's delta never exceeds this (a debugger stop or a long load does not jump the game clock).
    [[nodiscard]] static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Engine side: start a frame that lasted `unscaledSeconds` (before clamping) and `realSeconds`.
    static void AdvanceFrame(double unscaledSeconds, double realSeconds);
    // Engine side: whether another fixed step is due in this frame; when it is, the step is taken (fixed time
    // moves on by one step) and the caller runs FixedUpdate. Call until it answers false.
    static bool BeginFixedStep();
    static void EndFixedStep();
    // Marks a finished scene load for TimeSinceLevelLoad.
    static void MarkLevelLoaded();
    // Back to the state before the first frame (time scale 1).
    static void Reset();
};

}  // namespace Platform::Engine
