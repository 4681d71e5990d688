#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/ITeamsAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams {

// An event that tells the energy reward the player was shown.
class ITeamsAnalyticsEventWithDisplayedEnergyReward : public virtual ITeamsAnalyticsEvent {
public:
    [[nodiscard]] virtual int32_t DisplayedEnergyReward() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Teams
