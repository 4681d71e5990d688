#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/ITeamsAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams {

// An event that tells the energy the player was granted.
class ITeamsAnalyticsEventWithReceivedEnergyReward : public virtual ITeamsAnalyticsEvent {
public:
    [[nodiscard]] virtual int32_t ReceivedEnergyReward() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Teams
