#pragma once

#include <atomic>
#include <cstdint>

#include "Platform/Core/IDeviceClock.h"

namespace Platform {

// A clock that stands still until told to move; safe to read from worker threads.
class FakeDeviceClock final : public IDeviceClock {
public:
    explicit FakeDeviceClock(DateTime utcNow = DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc),
                             TimeSpan localOffset = TimeSpan::Zero());

    [[nodiscard]] DateTime UtcNow() const override;
    [[nodiscard]] TimeSpan LocalOffset(DateTime utc) const override;

    // A local value is converted with this clock's offset; an unspecified one is read as UTC.
    void SetUtcNow(DateTime utcNow);
    void Advance(TimeSpan span);
    void SetLocalOffset(TimeSpan offset);

private:
    std::atomic<int64_t> utcTicks_;
    std::atomic<int64_t> offsetTicks_;
};

}  // namespace Platform
