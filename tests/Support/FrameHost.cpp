/*
 * Plays the engine's main loop by hand: each frame moves the scheduler's times and a fake device
 * clock by the same step, then runs the hooks and the scheduler's work phase by phase. Scheduler
 * and device clock are global, so the host resets the scheduler and installs its clock when made,
 * and resets both when destroyed.
 */
#include "Support/FrameHost.h"

#include <chrono>
#include <vector>

#include "Platform/Async/Scheduler.h"
#include "Platform/Async/Worker.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/TimeSpan.h"

namespace Platform::Testing {

using Async::FramePhase;
using Async::Scheduler;

struct FrameHost::Hook {
    FramePhase phase;
    std::function<void()> run;
    // Lets a snapshot already being walked skip a hook that was removed during it.
    bool active = true;
};

FrameHost::FrameHost(double frameMs, DateTime startUtc)
    : frameMs_(frameMs),
      clock_(std::make_shared<FakeDeviceClock>(startUtc)),
      hooks_(std::make_shared<std::vector<std::shared_ptr<Hook>>>()) {
    // Written as a negation so that NaN is refused too.
    if (!(frameMs > 0)) {
        throw std::invalid_argument("FrameHost: frame length must be positive");
    }
    Scheduler::Main().Reset();
    DeviceClock::Set(clock_);
}

FrameHost::~FrameHost() {
    Scheduler::Main().Reset();
    DeviceClock::Reset();
}

void FrameHost::SetFrameMs(double frameMs) {
    if (!(frameMs > 0)) {
        throw std::invalid_argument("FrameHost: frame length must be positive");
    }
    frameMs_ = frameMs;
}

void FrameHost::SetTimeScale(double scale) {
    // Zero is allowed: scaled time then stands still while the other times go on.
    if (!(scale >= 0)) {
        throw std::invalid_argument("FrameHost: time scale must not be negative");
    }
    timeScale_ = scale;
}

const Async::FrameTime& FrameHost::Time() const {
    return Scheduler::Main().Now();
}

Subscription FrameHost::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    auto entry = std::make_shared<Hook>(Hook{phase, std::move(hook)});
    hooks_->push_back(entry);
    // Held weakly, as the subscription may outlive the host.
    return Subscription([weak = std::weak_ptr(hooks_), entry] {
        entry->active = false;
        if (const auto hooks = weak.lock()) {
            std::erase(*hooks, entry);
        }
    });
}

void FrameHost::RunFrame() {
    Scheduler& scheduler = Scheduler::Main();
    Async::FrameTime time = scheduler.Now();
    time.frameCount += 1;
    time.unscaledTimeMs += frameMs_;
    // Only this time is scaled: a 20 ms frame at scale 0.5 adds 10 here and 20 to the others.
    time.timeMs += frameMs_ * timeScale_;
    time.realtimeMs += frameMs_;
    // Moved before the frame begins, so code run in it reads the new time from the device clock as
    // well.
    clock_->Advance(TimeSpan::FromMilliseconds(frameMs_));
    scheduler.BeginFrame(time);
    for (const FramePhase phase : {FramePhase::Update, FramePhase::LateUpdate, FramePhase::EndOfFrame}) {
        // A snapshot: hooks may add or remove hooks.
        const std::vector<std::shared_ptr<Hook>> hooks = *hooks_;
        // Hooks run ahead of the scheduler's work for the same phase. One added during Update can
        // still run in this frame's LateUpdate.
        for (const auto& hook : hooks) {
            if (hook->active && hook->phase == phase) {
                hook->run();
            }
        }
        scheduler.RunPhase(phase);
    }
}

void FrameHost::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

int FrameHost::RunFor(double unscaledMs) {
    const double end = Time().unscaledTimeMs + unscaledMs;
    int frames = 0;
    // Whole frames only, so the span is rounded up: 50 ms at 20 ms a frame takes 3. The small
    // tolerance keeps rounding errors in the sum from costing an extra frame.
    while (Time().unscaledTimeMs + 1e-6 < end) {
        RunFrame();
        ++frames;
    }
    return frames;
}

void FrameHost::WaitForWorkers() {
    // Only as long as a worker still owes a result that has not been posted yet.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    Scheduler& scheduler = Scheduler::Main();
    while (Async::PendingWorkerJobs() > 0 && scheduler.PostedCount() == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        // Waits in short slices to look at the job count and deadline again. Posted results are
        // not run here, and passing the deadline just returns.
        scheduler.WaitForPosted(std::chrono::milliseconds(20));
    }
}

}  // namespace Platform::Testing
