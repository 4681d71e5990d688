#include "Platform/Async/Delay.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "Platform/Async/Scheduler.h"

namespace Platform::Async {

namespace {

// Frame times are sums of float-ish deltas; a hair of slack keeps "at or after" exact for whole frames.
constexpr double Epsilon = 1e-6;

// One frame-driven wait: a scheduler tick that tests `isDone` and a registration on the token. Whichever
// ends the wait removes the other first, so nothing is left behind when the awaiter resumes.
struct FrameWait {
    TaskCompletionSource<> source;
    Subscription registration;
    Scheduler::TickId tick = 0;
};

Task<> ScheduleWait(FramePhase phase, const CancellationToken& ct, std::function<bool()> isDone) {
    if (ct.IsCancellationRequested()) {
        return Task<>::FromCanceled();
    }
    auto wait = std::make_shared<FrameWait>();
    Task<> task = wait->source.GetTask();
    Scheduler& scheduler = Scheduler::Main();
    wait->tick = scheduler.Schedule(phase, [wait, isDone = std::move(isDone)]() -> bool {
        try {
            if (!isDone()) {
                return false;
            }
        } catch (...) {
            wait->registration.Dispose();
            wait->source.TrySetException(std::current_exception());
            return true;
        }
        wait->registration.Dispose();
        wait->source.TrySetResult();
        return true;
    });
    if (ct.CanBeCanceled()) {
        wait->registration = ct.Register([weak = std::weak_ptr<FrameWait>(wait)] {
            const auto locked = weak.lock();
            if (!locked) {
                return;
            }
            Scheduler::Main().Unschedule(locked->tick);
            locked->registration.Detach();
            locked->source.TrySetCanceled();
        });
    }
    return task;
}

double Clock(const FrameTime& time, DelayType type) {
    switch (type) {
        case DelayType::DeltaTime:
            return time.timeMs;
        case DelayType::UnscaledDeltaTime:
            return time.unscaledTimeMs;
        case DelayType::Realtime:
            return time.realtimeMs;
    }
    throw std::invalid_argument("Delay: unknown delay type");
}

Task<> DelayMilliseconds(double ms, const CancellationToken& ct, DelayType type, FramePhase phase) {
    const FrameTime& now = Scheduler::Main().Now();
    const double start = Clock(now, type);
    const int64_t startFrame = now.frameCount;
    const double wait = std::max(0.0, ms);
    return ScheduleWait(phase, ct, [start, startFrame, wait, type] {
        const FrameTime& time = Scheduler::Main().Now();
        return time.frameCount != startFrame && Clock(time, type) - start + Epsilon >= wait;
    });
}

// Waits that never end: reachable for the whole process, so their waiters are neither resumed nor
// reported as leaked.
TaskCompletionSource<>& Never() {
    static auto* const never = new TaskCompletionSource<>();
    return *never;
}

}  // namespace

Task<> Delay(int ms, CancellationToken ct, DelayType type, FramePhase phase) {
    return DelayMilliseconds(ms, ct, type, phase);
}

Task<> Delay(TimeSpan delay, CancellationToken ct, DelayType type, FramePhase phase) {
    return DelayMilliseconds(delay.TotalMilliseconds(), ct, type, phase);
}

Task<> DelayFrame(int frames, CancellationToken ct, FramePhase phase) {
    if (ct.IsCancellationRequested()) {
        return Task<>::FromCanceled();
    }
    if (frames <= 0) {
        return Task<>::CompletedTask();
    }
    const int64_t target = Scheduler::Main().Now().frameCount + frames;
    return ScheduleWait(phase, ct, [target] { return Scheduler::Main().Now().frameCount >= target; });
}

Task<> NextFrame(FramePhase phase, CancellationToken ct) {
    return DelayFrame(1, std::move(ct), phase);
}

Task<> Yield(FramePhase phase, CancellationToken ct) {
    return ScheduleWait(phase, ct, [] { return true; });
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken ct, FramePhase phase) {
    if (!predicate) {
        throw std::invalid_argument("WaitUntil: empty predicate");
    }
    if (ct.IsCancellationRequested()) {
        return Task<>::FromCanceled();
    }
    try {
        if (predicate()) {
            return Task<>::CompletedTask();
        }
    } catch (...) {
        return Task<>::FromException(std::current_exception());
    }
    // Tested once per frame: not again in the frame of this first test.
    const int64_t testedFrame = Scheduler::Main().Now().frameCount;
    return ScheduleWait(phase, ct, [predicate = std::move(predicate), testedFrame] {
        return Scheduler::Main().Now().frameCount != testedFrame && predicate();
    });
}

Task<> WaitUntilCanceled(CancellationToken ct) {
    if (ct.IsCancellationRequested()) {
        return Task<>::CompletedTask();
    }
    if (!ct.CanBeCanceled()) {
        return Never().GetTask();
    }
    TaskCompletionSource<> source;
    Task<> task = source.GetTask();
    // The registration is the only producer: dropping the token source without canceling it means the
    // wait can never end.
    ct.Register([source] { source.TrySetResult(); }).Detach();
    return task;
}

}  // namespace Platform::Async
