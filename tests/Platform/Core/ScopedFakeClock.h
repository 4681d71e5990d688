/*
 * Swaps the device clock for a fake that starts at 2024-03-10 12:00 UTC and lets a test steer it
 * through -> and *.
 */
#pragma once

#include <memory>

#include "Platform/Core/DeviceClock.h"

// Installs a fake device clock for one test and puts the system clock back afterwards.
class ScopedFakeClock {
public:
    explicit ScopedFakeClock(Platform::TimeSpan localOffset = Platform::TimeSpan::Zero())
        : clock_(std::make_shared<Platform::FakeDeviceClock>(
              Platform::DateTime(2024, 3, 10, 12, 0, 0, 0, Platform::DateTimeKind::Utc), localOffset)) {
        Platform::DeviceClock::Set(clock_);
    }
    // Goes back to the system clock, not to a clock set earlier, so an inner guard would also end
    // an outer one's fake.
    ~ScopedFakeClock() { Platform::DeviceClock::Reset(); }
    ScopedFakeClock(const ScopedFakeClock&) = delete;
    ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;

    Platform::FakeDeviceClock& operator*() const { return *clock_; }
    Platform::FakeDeviceClock* operator->() const { return clock_.get(); }

private:
    std::shared_ptr<Platform::FakeDeviceClock> clock_;
};
