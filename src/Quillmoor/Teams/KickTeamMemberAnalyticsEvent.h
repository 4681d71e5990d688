/*
 * Packs a team's member count and the id of the removed or rejected user into one event, both
 * fixed at construction.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Quillmoor/Teams/ITeamsAnalyticsEventWithMemberCount.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsAnalyticsEventBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The leader removed a member or turned down a join request.
class KickTeamMemberAnalyticsEvent final : public TeamsAnalyticsEventBase,
                                           public ITeamsAnalyticsEventWithMemberCount {
public:
    static constexpr const char* EventName = "teams_kick";

    // The count is whatever the team holds at this call, so refreshing the team first can change
    // it.
    KickTeamMemberAnalyticsEvent(const Team& team, std::string kickedUserID)
        : TeamsAnalyticsEventBase(EventName),
          memberCount_(team.MemberCount()),
          kickedUserID_(std::move(kickedUserID)) {}

    [[nodiscard]] int32_t MemberCount() const override { return memberCount_; }
    // The reference points into the event; copy the id if it must outlive it.
    [[nodiscard]] const std::string& KickedUserID() const { return kickedUserID_; }

private:
    int32_t memberCount_;
    std::string kickedUserID_;
};

}  // namespace Tarnwick::Quillmoor::Teams
