/*
 * Carries a playtime in minutes, set once at construction, to code that reads it through
 * IDailyPlaytimeAnalyticsEvent.
 */
#pragma once

#include "Quillmoor/Analytics/IDailyPlaytimeAnalyticsEvent.h"

namespace Tarnwick::Quillmoor {

class DailyPlaytimeAnalyticsEvent final : public IDailyPlaytimeAnalyticsEvent {
public:
    explicit DailyPlaytimeAnalyticsEvent(int minutes) : minutes_(minutes) {}
    [[nodiscard]] int Minutes() const override { return minutes_; }

private:
    int minutes_;
};

}  // namespace Tarnwick::Quillmoor
