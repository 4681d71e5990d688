/*
 * Carries a joined team's member count under a fixed event name.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/Teams/ITeamsAnalyticsEventWithMemberCount.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsAnalyticsEventBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The player joined an open team.
class JoinTeamAnalyticsEvent final : public TeamsAnalyticsEventBase,
                                     public ITeamsAnalyticsEventWithMemberCount {
public:
    static constexpr const char* EventName = "teams_joined";

    // The count is read once, here, so later changes to the team do not reach the event, and the
    // event keeps no reference to the team.
    explicit JoinTeamAnalyticsEvent(const Team& team)
        : TeamsAnalyticsEventBase(EventName), memberCount_(team.MemberCount()) {}

    [[nodiscard]] int32_t MemberCount() const override { return memberCount_; }

private:
    int32_t memberCount_;
};

}  // namespace Tarnwick::Quillmoor::Teams
