/*
 * Keeps one process-wide clock in a mutex-guarded slot that starts with a system clock. Reads and
 * replacements go through that slot, and Set turns a null argument into a new system clock, so the
 * slot is never empty.
 */
#include "Platform/Core/DeviceClock.h"

#include <mutex>

namespace Platform {
namespace {

struct ClockSlot {
    std::mutex mutex;
    std::shared_ptr<IDeviceClock> clock = std::make_shared<SystemDeviceClock>();
};

ClockSlot& Slot() {
    // Built on first use, so code that runs during static initialisation can already ask for the
    // clock.
    static ClockSlot slot;
    return slot;
}

}  // namespace

const IDeviceClock& DeviceClock::Get() {
    ClockSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    return *slot.clock;
}

std::shared_ptr<const IDeviceClock> DeviceClock::Current() {
    ClockSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    return slot.clock;
}

void DeviceClock::Set(std::shared_ptr<IDeviceClock> clock) {
    if (!clock) {
        clock = std::make_shared<SystemDeviceClock>();
    }
    ClockSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    slot.clock = std::move(clock);
}

void DeviceClock::Reset() {
    Set(nullptr);
}

}  // namespace Platform
