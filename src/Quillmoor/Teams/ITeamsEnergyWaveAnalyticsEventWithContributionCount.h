#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/ITeamsAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams {

// An energy-wave event that tells how many members had cheered the wave.
class ITeamsEnergyWaveAnalyticsEventWithContributionCount : public virtual ITeamsAnalyticsEvent {
public:
    [[nodiscard]] virtual int32_t ContributionCount() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Teams
