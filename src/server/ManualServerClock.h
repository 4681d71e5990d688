#pragma once

#include <atomic>

#include "server/IServerClock.h"

namespace Quillmoor::Server {

// A clock that moves only when told: tests and time cheats use it.
class ManualServerClock final : public IServerClock {
public:
    explicit ManualServerClock(int64_t nowUnixSeconds = 1'700'000'000) : now_(nowUnixSeconds) {}

    [[nodiscard]] int64_t NowUnixSeconds() const override { return now_.load(); }
    void Set(int64_t nowUnixSeconds) { now_.store(nowUnixSeconds); }
    void Advance(int64_t seconds) { now_.fetch_add(seconds); }

private:
    std::atomic<int64_t> now_;
};

}  // namespace Quillmoor::Server
