#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Async/FrameTime.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Platform/Core/Subscription.h"

namespace Platform::Testing {

// Drives Scheduler::Main() through whole frames of a fixed length without sleeping. While it lives, the
// device clock is a FakeDeviceClock that moves with the frames; the scheduler starts empty at frame 0 and
// is emptied again (and the system clock restored) when the host goes away.
class FrameHost {
public:
    static DateTime DefaultStart() { return DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc); }

    explicit FrameHost(double frameMs = 1000.0 / 60.0, DateTime startUtc = DefaultStart());
    FrameHost(const FrameHost&) = delete;
    FrameHost& operator=(const FrameHost&) = delete;
    ~FrameHost();

    void SetFrameMs(double frameMs);
    [[nodiscard]] double FrameMs() const { return frameMs_; }
    // Scales frame time (what DelayType::DeltaTime counts); unscaled and real time are not affected.
    void SetTimeScale(double scale);
    [[nodiscard]] double TimeScale() const { return timeScale_; }

    [[nodiscard]] FakeDeviceClock& Clock() { return *clock_; }
    [[nodiscard]] const Async::FrameTime& Time() const;

    // Runs `hook` each frame just before the scheduler's `phase` (where component updates would run).
    [[nodiscard]] Subscription AddPhaseHook(Async::FramePhase phase, std::function<void()> hook);

    void RunFrame();
    void RunFrames(int count);
    // Runs frames until at least `unscaledMs` of frame time has passed; returns the frames run.
    int RunFor(double unscaledMs);

    // Runs frames until `task` completes and returns its result (rethrowing its failure). After
    // `maxFrames` frames the test fails and std::runtime_error is thrown instead of hanging. While work
    // on the worker threads is outstanding it waits for its result rather than burning frames.
    template <class T>
    T PumpUntilComplete(const Async::Task<T>& task, int maxFrames = 10000) {
        if (!task.IsValid()) {
            ADD_FAILURE() << "PumpUntilComplete: empty task";
            throw std::logic_error("PumpUntilComplete: empty task");
        }
        for (int frame = 0; !task.IsCompleted(); ++frame) {
            if (frame >= maxFrames) {
                ADD_FAILURE() << "task did not complete within " << maxFrames << " frames";
                throw std::runtime_error("PumpUntilComplete: task did not complete within " +
                                         std::to_string(maxFrames) + " frames");
            }
            WaitForWorkers();
            RunFrame();
        }
        return task.Result();
    }

private:
    void WaitForWorkers();

    struct Hook;
    double frameMs_;
    double timeScale_ = 1.0;
    std::shared_ptr<FakeDeviceClock> clock_;
    std::shared_ptr<std::vector<std::shared_ptr<Hook>>> hooks_;
};

}  // namespace Platform::Testing
