/*
 * Carries the member count of a team for the "teams_leave" event, copied when the event is built,
 * so later changes to the team do not reach it.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/Teams/ITeamsAnalyticsEventWithMemberCount.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsAnalyticsEventWithTeamDetailsBase.h"

namespace Tarnwick::Quillmoor::Teams {

// A member left the team.
class LeaveTeamAnalyticsEvent final : public TeamsAnalyticsEventWithTeamDetailsBase,
                                      public ITeamsAnalyticsEventWithMemberCount {
public:
    static constexpr const char* EventName = "teams_leave";

    // The count is read here once, so build the event while the team still holds the number to be
    // reported.
    explicit LeaveTeamAnalyticsEvent(const Team& team)
        : TeamsAnalyticsEventWithTeamDetailsBase(EventName, team), memberCount_(team.MemberCount()) {}

    [[nodiscard]] int32_t MemberCount() const override { return memberCount_; }

private:
    int32_t memberCount_;
};

}  // namespace Tarnwick::Quillmoor::Teams
