#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/ITeamsAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams {

// A teams event that describes the team it is about.
class ITeamsAnalyticsEventWithTeamDetails : public virtual ITeamsAnalyticsEvent {
public:
    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual const std::string& Logo() const = 0;
    [[nodiscard]] virtual int32_t MinLevel() const = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;
    // The indexes of the team's tags in its tag order, joined with ",".
    [[nodiscard]] virtual const std::string& Tags() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Teams
