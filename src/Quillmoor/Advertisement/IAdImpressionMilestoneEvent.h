#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Advertisement {

// The save's count of ads seen reached a milestone.
class IAdImpressionMilestoneEvent {
public:
    virtual ~IAdImpressionMilestoneEvent() = default;
    [[nodiscard]] virtual int32_t ImpressionCount() const = 0;

protected:
    IAdImpressionMilestoneEvent() = default;
    IAdImpressionMilestoneEvent(const IAdImpressionMilestoneEvent&) = default;
    IAdImpressionMilestoneEvent& operator=(const IAdImpressionMilestoneEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
