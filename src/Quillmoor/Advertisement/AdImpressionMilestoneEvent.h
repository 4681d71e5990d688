/*
 * Carries one impression count, stored unchecked at construction and read through the
 * IAdImpressionMilestoneEvent interface; there is no setter to change it afterwards.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/Advertisement/IAdImpressionMilestoneEvent.h"

namespace Tarnwick::Quillmoor::Advertisement {

class AdImpressionMilestoneEvent final : public IAdImpressionMilestoneEvent {
public:
    explicit AdImpressionMilestoneEvent(int32_t impressionCount) : impressionCount_(impressionCount) {}

    [[nodiscard]] int32_t ImpressionCount() const override { return impressionCount_; }

private:
    int32_t impressionCount_;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
