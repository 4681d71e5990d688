#pragma once

#include <atomic>
#include <memory>

#include "Platform/Core/IDeviceClock.h"

namespace Platform::Automation {

// A device clock running ahead of another by an offset that only grows: what "clock +SECONDS" installs,
// so a script can skip hours while time still flows.
class OffsetDeviceClock final : public IDeviceClock {
public:
    explicit OffsetDeviceClock(std::shared_ptr<const IDeviceClock> base) : base_(std::move(base)) {}

    [[nodiscard]] DateTime UtcNow() const override {
        return base_->UtcNow().Add(TimeSpan(offsetTicks_.load()));
    }
    [[nodiscard]] TimeSpan LocalOffset(DateTime utc) const override { return base_->LocalOffset(utc); }
    void Advance(TimeSpan span) { offsetTicks_ += span.Ticks(); }
    [[nodiscard]] TimeSpan Offset() const { return TimeSpan(offsetTicks_.load()); }

private:
    std::shared_ptr<const IDeviceClock> base_;
    std::atomic<int64_t> offsetTicks_{0};
};

}  // namespace Platform::Automation
