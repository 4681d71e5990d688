/*
 * Makes streams that tick from the scheduler's Update phase: Interval repeats, Timer delivers once
 * and completes. Both go through Periodic, which schedules a check for each subscription that
 * compares the chosen clock with a due time. Disposing the subscription unschedules that check.
 */
#include "Platform/Reactive/Observables.h"

#include "Platform/Async/Scheduler.h"

namespace Platform::Reactive {

namespace {

double ClockMs(const Async::FrameTime& time, Async::DelayType clock) {
    switch (clock) {
        case Async::DelayType::DeltaTime:
            return time.timeMs;
        case Async::DelayType::UnscaledDeltaTime:
            return time.unscaledTimeMs;
        case Async::DelayType::Realtime:
            return time.realtimeMs;
    }
    return time.timeMs;
}

// Without a period the stream delivers a single 0 and completes. The scheduler is captured by
// reference, so it must outlive the stream and its subscriptions.
Observable<int64_t> Periodic(TimeSpan first, std::optional<TimeSpan> period, Async::DelayType clock,
                             Async::Scheduler& scheduler) {
    return Observable<int64_t>([first, period, clock, &scheduler](Observer<int64_t> observer) {
        struct State {
            Observer<int64_t> down;
            double dueMs;
            int64_t count = 0;
        };
        // The due time is taken when someone subscribes, not when the stream is made, and each
        // subscriber counts from 0.
        auto state = std::make_shared<State>(
            State{std::move(observer), ClockMs(scheduler.Now(), clock) + first.TotalMilliseconds(), 0});
        const double periodMs = period ? std::max(0.0, period->TotalMilliseconds()) : 0;
        const auto id =
            scheduler.Schedule(Async::FramePhase::Update, [state, period, periodMs, clock, &scheduler] {
                const double now = ClockMs(scheduler.Now(), clock);
                if (now < state->dueMs) {
                    // False keeps the check scheduled; true, after a single delivery, ends it.
                    return false;
                }
                const int64_t value = state->count++;
                if (!period) {
                    state->down.OnNext(value);
                    state->down.OnCompleted();
                    return true;
                }
                // Stepping from the due time, not from now, avoids drift: with a period of 100, a
                // tick due at 100 but seen at 130 sets the next to 200. Seen at 350, 200 has
                // passed too, so one value is delivered and the next is due at 450.
                state->dueMs += periodMs;
                if (state->dueMs <= now) {
                    state->dueMs = now + periodMs;  // a long frame: go on from now rather than catch up
                }
                state->down.OnNext(value);
                return false;
            });
        return Subscription([&scheduler, id] { scheduler.Unschedule(id); });
    });
}

}  // namespace

Observable<int64_t> Interval(TimeSpan period, Async::DelayType clock) {
    return Interval(period, clock, Async::Scheduler::Main());
}

Observable<int64_t> Interval(TimeSpan period, Async::DelayType clock, Async::Scheduler& scheduler) {
    // A negative period counts as zero, which delivers one value per check.
    const TimeSpan step = period.Ticks() < 0 ? TimeSpan::Zero() : period;
    return Periodic(step, step, clock, scheduler);
}

Observable<int64_t> Timer(TimeSpan dueTime, Async::DelayType clock) {
    return Periodic(dueTime.Ticks() < 0 ? TimeSpan::Zero() : dueTime, std::nullopt, clock,
                    Async::Scheduler::Main());
}

}  // namespace Platform::Reactive
