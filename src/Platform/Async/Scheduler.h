#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "Platform/Async/FrameTime.h"

namespace Platform::Async {

// Resumes frame-driven waits. The frame loop calls, each frame: BeginFrame, (component updates),
// RunPhase(Update), (late updates), RunPhase(LateUpdate), (tweens), RunPhase(EndOfFrame).
// Everything but Post, PostedCount and WaitForPosted is main-thread only.
class Scheduler {
public:
    using TickId = uint64_t;

    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // The scheduler the game's waits use. Lives for the whole process.
    static Scheduler& Main();

    void BeginFrame(const FrameTime& time);
    // Runs the phase's ticks. Update first runs the work posted since the last Update.
    void RunPhase(FramePhase phase);
    [[nodiscard]] const FrameTime& Now() const;

    // Thread-safe: `work` runs on the main thread at the next RunPhase(Update). An exception from it goes
    // to the unobserved-exception handler.
    void Post(std::function<void()> work);
    // Runs the work posted so far, outside a frame (the quit uses it to take the workers' last results).
    void RunPosted();
    [[nodiscard]] std::size_t PostedCount() const;
    // Blocks the caller until posted work is waiting or `timeout` has passed; true when work is waiting.
    bool WaitForPosted(std::chrono::milliseconds timeout) const;

    // Calls `tick` at every run of `phase`, starting with the next run, until it returns true. A tick that
    // throws is dropped and its exception reported as unobserved. Ticks run in scheduling order.
    TickId Schedule(FramePhase phase, std::function<bool()> tick);
    // Removes a tick; false when it is not scheduled (done or removed).
    bool Unschedule(TickId id);
    [[nodiscard]] std::size_t ScheduledCount() const;

    // Drops every tick and posted work (the waits they stood for can never complete, so coroutines
    // suspended on them are destroyed) and sets the frame time back to zero.
    void Reset();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Async
