#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/ITeamsAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams {

// An energy-wave event: the wave it is about, as the team's group id, "-" and the wave's start in Unix
// seconds.
class ITeamsEnergyWaveAnalyticsEvent : public virtual ITeamsAnalyticsEvent {
public:
    [[nodiscard]] virtual const std::string& WaveID() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Teams
