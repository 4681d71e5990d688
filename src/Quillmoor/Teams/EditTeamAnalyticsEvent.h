/*
 * Reports an edit with the details of the Team passed in, so the caller decides whether those are
 * the values before or after the edit.
 */
#pragma once

#include <string>

#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsAnalyticsEventWithTeamDetailsBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The player edited their team.
class EditTeamAnalyticsEvent final : public TeamsAnalyticsEventWithTeamDetailsBase {
public:
    static constexpr const char* EventName = "teams_edited";

    explicit EditTeamAnalyticsEvent(const Team& team)
        : TeamsAnalyticsEventWithTeamDetailsBase(EventName, team) {}
};

}  // namespace Tarnwick::Quillmoor::Teams
