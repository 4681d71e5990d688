#pragma once

#include <cstdint>

namespace Platform::Engine {

// Frame time, in seconds, as of the current frame. Application advances it once per frame; in a
// fixed-step run every frame lasts exactly the fixed step in scaled, unscaled and real time alike, so
// tests and automation are deterministic.
class Time {
public:
    Time() = delete;

    // Scaled seconds the current frame advanced by (unscaled × time scale); 0 before the first frame.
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
    // A frame's delta never exceeds this (a debugger stop or a long load does not jump the game clock).
    [[nodiscard]] static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Engine side: start a frame that lasted `unscaledSeconds` (before clamping) and `realSeconds`.
    static void AdvanceFrame(double unscaledSeconds, double realSeconds);
    // Marks a finished scene load for TimeSinceLevelLoad.
    static void MarkLevelLoaded();
    // Back to the state before the first frame (time scale 1).
    static void Reset();
};

}  // namespace Platform::Engine
