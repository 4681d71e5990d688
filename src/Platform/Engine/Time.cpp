/*
 * Keeps the scaled, unscaled, real and fixed-step clocks in one shared state. AdvanceFrame moves
 * the first three once per frame; BeginFixedStep then lets the fixed clock catch up with scaled
 * time one step at a time, each closed by EndFixedStep. While a step is open, DeltaTime answers
 * with the fixed step.
 */
#include "Platform/Engine/Time.h"

#include <algorithm>

namespace Platform::Engine {

namespace {
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double levelLoadTime = 0;
    int64_t frameCount = 0;
    double realtime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    bool inFixedStep = false;
};

// Frame times are sums of doubles (1/60 s each, say): without this slack the 50th step of a second run at
// 60 frames a second would wait for the next frame.
constexpr double kFixedStepSlack = 1e-7;

TimeState& State() {
    static TimeState state;
    return state;
}
}  // namespace

float Time::DeltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::GetTime() {
    return State().time;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
double Time::TimeSinceLevelLoad() {
    return State().time - State().levelLoadTime;
}
int64_t Time::FrameCount() {
    return State().frameCount;
}
double Time::RealtimeSinceStartup() {
    return State().realtime;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(0.0f, scale);
}
float Time::MaximumDeltaTime() {
    return State().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDeltaTime = std::max(0.0f, seconds);
}

float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The lower bound keeps the step above zero; with a zero step BeginFixedStep would never run
    // out of due steps.
    State().fixedDeltaTime = std::max(0.0001f, seconds);
}
double Time::FixedTime() {
    return State().fixedTime;
}
bool Time::InFixedTimeStep() {
    return State().inFixedStep;
}

// Time left over carries into later frames. With 0.02 steps and 1/60 s frames, frame 1 (0.0167)
// takes none and frame 2 (0.0333) takes one.
bool Time::BeginFixedStep() {
    TimeState& s = State();
    const double next = s.fixedTime + s.fixedDeltaTime;
    if (next > s.time + kFixedStepSlack) {
        return false;
    }
    s.fixedTime = next;
    s.inFixedStep = true;
    return true;
}

// A false answer from BeginFixedStep doesn't clear the flag, so each step taken needs this call.
void Time::EndFixedStep() {
    State().inFixedStep = false;
}

void Time::AdvanceFrame(double unscaledSeconds, double realSeconds) {
    TimeState& s = State();
    // The limit applies before scaling, and real time escapes it. A 2 s frame at scale 0.5 with
    // the 1/3 limit adds 0.333 unscaled and 0.167 scaled seconds.
    const double unscaled = std::clamp(unscaledSeconds, 0.0, static_cast<double>(s.maximumDeltaTime));
    ++s.frameCount;
    s.unscaledDeltaTime = static_cast<float>(unscaled);
    s.deltaTime = static_cast<float>(unscaled * s.timeScale);
    s.unscaledTime += unscaled;
    s.time += unscaled * s.timeScale;
    s.realtime += std::max(0.0, realSeconds);
}

void Time::MarkLevelLoaded() {
    State().levelLoadTime = State().time;
}

void Time::Reset() {
    // Replaces everything, including the scale, the frame limit and the fixed step.
    State() = TimeState{};
}

}  // namespace Platform::Engine
