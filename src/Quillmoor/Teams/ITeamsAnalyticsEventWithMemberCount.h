#pragma once

#include <cstdint>

#include "Quillmoor/Teams/ITeamsAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams {

// A teams event that tells how many members the team had when it happened.
class ITeamsAnalyticsEventWithMemberCount : public virtual ITeamsAnalyticsEvent {
public:
    [[nodiscard]] virtual int32_t MemberCount() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Teams
