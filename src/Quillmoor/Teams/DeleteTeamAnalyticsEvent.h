#pragma once

#include <string>

#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsAnalyticsEventWithTeamDetailsBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The leader left as the last member and the team is gone.
class DeleteTeamAnalyticsEvent final : public TeamsAnalyticsEventWithTeamDetailsBase {
public:
    static constexpr const char* EventName = "teams_delete";

    explicit DeleteTeamAnalyticsEvent(const Team& team)
        : TeamsAnalyticsEventWithTeamDetailsBase(EventName, team) {}
};

}  // namespace Tarnwick::Quillmoor::Teams
