#pragma once

#include <optional>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Testing {

// The game's clock for tests: by default the device clock (which a FrameHost moves with its frames) plus
// an offset, so a test can jump minutes ahead without running the frames in between; once set, it stands
// still at the set time until advanced or set again.
class FakeTimeController final : public Tarnwick::Time::ITimeController {
public:
    [[nodiscard]] Platform::DateTime CurrentUtc() const override {
        return frozen_ ? *frozen_ : Platform::DeviceClock::Get().UtcNow() + offset_;
    }

    void Advance(Platform::TimeSpan span) {
        if (frozen_) {
            *frozen_ += span;
        } else {
            offset_ += span;
        }
    }
    void SetUtcNow(Platform::DateTime utc) { frozen_ = utc; }
    // Back to following the device clock.
    void Follow() { frozen_.reset(); }

private:
    Platform::TimeSpan offset_;
    std::optional<Platform::DateTime> frozen_;
};

}  // namespace Tarnwick::Quillmoor::Testing
