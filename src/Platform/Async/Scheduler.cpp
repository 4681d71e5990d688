/*
 * Drives frame-based work: BeginFrame stores the clocks, and RunPhase runs the ticks of one phase,
 * draining posted work first in Update. A tick runs again at each run of its phase until it
 * returns true, throws or is unscheduled. The mutex guards only the post queue, so Post may come
 * from other threads, while ticks, ids and clocks are unlocked and belong to the thread that runs
 * the loop.
 */
#include "Platform/Async/Scheduler.h"

#include <array>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Async/Forget.h"

namespace Platform::Async {

namespace {

// Must match the number of FramePhase values. Reset also tests the three lists by hand.
constexpr std::size_t PhaseCount = 3;

std::size_t Index(FramePhase phase) {
    const auto index = static_cast<std::size_t>(phase);
    if (index >= PhaseCount) {
        throw std::invalid_argument("Scheduler: unknown frame phase");
    }
    return index;
}

struct Tick {
    std::function<bool()> function;
    bool running = false;
};

}  // namespace

struct Scheduler::Impl {
    FrameTime now;
    // Incremented before use, so the first id is 1 and RunTicks can start its cursor at 0.
    TickId nextId = 0;
    // Ordered by id, which is scheduling order; shared so a tick survives its own removal while it runs.
    std::array<std::map<TickId, std::shared_ptr<Tick>>, PhaseCount> ticks;
    // Holds the same ids as the lists in ticks, so Remove can find the right list from an id
    // alone.
    std::map<TickId, FramePhase> phaseOf;

    mutable std::mutex postMutex;
    mutable std::condition_variable posted;
    std::vector<std::function<void()>> postQueue;

    void RunPosted() {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard lock(postMutex);
            // Swapped out so that items run without the lock. An item that posts again fills the
            // new queue, which waits for the next drain.
            work.swap(postQueue);
        }
        for (auto& item : work) {
            try {
                item();
            } catch (...) {
                ReportUnobservedException(std::current_exception());
            }
            // Released here on the main thread: posted work may own task producers.
            item = nullptr;
        }
    }

    void RunTicks(FramePhase phase) {
        auto& list = ticks[Index(phase)];
        if (list.empty()) {
            return;
        }
        // Ticks scheduled while this phase runs start at its next run.
        const TickId last = nextId;
        TickId cursor = 0;
        // Looks up the next id afresh each time, because a tick may remove itself or others. With
        // ids 1, 2 and 3, last is 3; if tick 1 removes 2 and schedules 4, the loop goes on to 3
        // and then stops, since 4 is above last.
        while (true) {
            auto it = list.upper_bound(cursor);
            if (it == list.end() || it->first > last) {
                break;
            }
            cursor = it->first;
            const std::shared_ptr<Tick> tick = it->second;
            // True only when a tick has run this phase again from inside itself; it is skipped
            // rather than entered twice.
            if (tick->running) {
                continue;
            }
            // Stays true when the tick throws, so a failing tick is reported once and removed
            // instead of failing every frame.
            bool done = true;
            tick->running = true;
            try {
                done = tick->function();
            } catch (...) {
                ReportUnobservedException(std::current_exception());
            }
            tick->running = false;
            if (done) {
                // Does nothing if the tick has already unscheduled itself.
                Remove(cursor);
            }
        }
    }

    bool Remove(TickId id) {
        const auto where = phaseOf.find(id);
        if (where == phaseOf.end()) {
            return false;
        }
        auto& list = ticks[Index(where->second)];
        phaseOf.erase(where);
        const auto it = list.find(id);
        if (it == list.end()) {
            return false;
        }
        // Destroyed after the map no longer refers to it: its captures may re-enter the scheduler.
        const std::shared_ptr<Tick> removed = std::move(it->second);
        list.erase(it);
        return true;
    }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}

Scheduler::~Scheduler() {
    Reset();
}

Scheduler& Scheduler::Main() {
    // Never destroyed: worker threads may still post while the process exits.
    static Scheduler* const main = new Scheduler();
    return *main;
}

void Scheduler::BeginFrame(const FrameTime& time) {
    impl_->now = time;
}

void Scheduler::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Update) {
        impl_->RunPosted();
    }
    impl_->RunTicks(phase);
}

const FrameTime& Scheduler::Now() const {
    return impl_->now;
}

void Scheduler::Post(std::function<void()> work) {
    if (!work) {
        throw std::invalid_argument("Scheduler::Post: empty work");
    }
    {
        std::lock_guard lock(impl_->postMutex);
        impl_->postQueue.push_back(std::move(work));
    }
    // Notified after the lock is released, so a woken waiter does not block on it straight away.
    impl_->posted.notify_all();
}

void Scheduler::RunPosted() {
    impl_->RunPosted();
}

std::size_t Scheduler::PostedCount() const {
    std::lock_guard lock(impl_->postMutex);
    return impl_->postQueue.size();
}

bool Scheduler::WaitForPosted(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->postMutex);
    // The predicate returns at once if work is already queued and ignores spurious wakeups. The
    // queue is left untouched; false means the timeout passed with it still empty.
    return impl_->posted.wait_for(lock, timeout, [this] { return !impl_->postQueue.empty(); });
}

Scheduler::TickId Scheduler::Schedule(FramePhase phase, std::function<bool()> tick) {
    if (!tick) {
        throw std::invalid_argument("Scheduler::Schedule: empty tick");
    }
    // Checked first, so an unknown phase throws before anything is stored.
    const std::size_t index = Index(phase);
    const TickId id = ++impl_->nextId;
    impl_->ticks[index].emplace(id, std::make_shared<Tick>(Tick{std::move(tick), false}));
    impl_->phaseOf.emplace(id, phase);
    return id;
}

bool Scheduler::Unschedule(TickId id) {
    return impl_->Remove(id);
}

std::size_t Scheduler::ScheduledCount() const {
    return impl_->phaseOf.size();
}

void Scheduler::Reset() {
    // Dropping a tick may destroy coroutine frames whose destructors schedule or unschedule; keep
    // emptying until nothing is left.
    while (true) {
        std::array<std::map<TickId, std::shared_ptr<Tick>>, PhaseCount> ticks;
        // Moved into locals so that destructors re-entering the scheduler find valid, empty
        // containers; whatever they add is picked up by the next pass.
        ticks.swap(impl_->ticks);
        impl_->phaseOf.clear();
        std::vector<std::function<void()>> posted;
        {
            std::lock_guard lock(impl_->postMutex);
            posted.swap(impl_->postQueue);
        }
        if (posted.empty() && ticks[0].empty() && ticks[1].empty() && ticks[2].empty()) {
            break;
        }
        for (auto& list : ticks) {
            while (!list.empty()) {
                const std::shared_ptr<Tick> tick = std::move(list.begin()->second);
                list.erase(list.begin());
            }
        }
        posted.clear();
    }
    // The clocks return to zero but nextId does not, so an id kept from before the reset cannot
    // match a later tick.
    impl_->now = FrameTime{};
}

}  // namespace Platform::Async
