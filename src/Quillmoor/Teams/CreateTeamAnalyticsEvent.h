/*
 * Ties the team details that the base class takes from a Team to the event name for a creation;
 * the constructor adds no data of its own.
 */
#pragma once

#include <string>

#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsAnalyticsEventWithTeamDetailsBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The player created a team.
class CreateTeamAnalyticsEvent final : public TeamsAnalyticsEventWithTeamDetailsBase {
public:
    static constexpr const char* EventName = "teams_created";

    explicit CreateTeamAnalyticsEvent(const Team& team)
        : TeamsAnalyticsEventWithTeamDetailsBase(EventName, team) {}
};

}  // namespace Tarnwick::Quillmoor::Teams
