/*
 * Carries the retention day given at construction, unchanged and unchecked, to handlers that read
 * it through the interface.
 */
#pragma once

#include "Quillmoor/Analytics/IRetentionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor {

class RetentionAnalyticsEvent final : public IRetentionAnalyticsEvent {
public:
    explicit RetentionAnalyticsEvent(int day) : day_(day) {}
    [[nodiscard]] int Day() const override { return day_; }

private:
    int day_;
};

}  // namespace Tarnwick::Quillmoor
