#pragma once

#include <memory>

#include "Platform/Core/FakeDeviceClock.h"
#include "Platform/Core/IDeviceClock.h"
#include "Platform/Core/SystemDeviceClock.h"

namespace Platform {

// The process-wide device clock that DateTime::UtcNow/Now and local conversions read.
class DeviceClock {
public:
    // The current clock. Replace it only from the main thread, before others hold the reference.
    static const IDeviceClock& Get();
    // The current clock as a shared handle, for holders that may outlive a later Set.
    static std::shared_ptr<const IDeviceClock> Current();
    // nullptr restores the system clock.
    static void Set(std::shared_ptr<IDeviceClock> clock);
    static void Reset();
};

}  // namespace Platform
