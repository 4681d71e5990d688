#pragma once

namespace Tarnwick::Quillmoor {

// The play time of the current 24-hour window passed this many minutes.
class IDailyPlaytimeAnalyticsEvent {
public:
    virtual ~IDailyPlaytimeAnalyticsEvent() = default;
    [[nodiscard]] virtual int Minutes() const = 0;
};

}  // namespace Tarnwick::Quillmoor
