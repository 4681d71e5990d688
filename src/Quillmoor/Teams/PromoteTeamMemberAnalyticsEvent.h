/*
 * Carries the data of the "teams_promotion" event: the team's member count and the ID of the
 * promoted player. Both are held by the event itself, so it stays valid after the team or the
 * caller's string is gone.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Quillmoor/Teams/ITeamsAnalyticsEventWithMemberCount.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsAnalyticsEventBase.h"

namespace Tarnwick::Quillmoor::Teams {

// The leader handed the team to another member.
class PromoteTeamMemberAnalyticsEvent final : public TeamsAnalyticsEventBase,
                                              public ITeamsAnalyticsEventWithMemberCount {
public:
    static constexpr const char* EventName = "teams_promotion";

    // The ID is taken by value and moved in, so a caller that passes a temporary avoids a copy. It
    // is stored as given, even when empty.
    PromoteTeamMemberAnalyticsEvent(const Team& team, std::string promotedUserID)
        : TeamsAnalyticsEventBase(EventName),
          memberCount_(team.MemberCount()),
          promotedUserID_(std::move(promotedUserID)) {}

    [[nodiscard]] int32_t MemberCount() const override { return memberCount_; }
    [[nodiscard]] const std::string& PromotedUserID() const { return promotedUserID_; }

private:
    int32_t memberCount_;
    std::string promotedUserID_;
};

}  // namespace Tarnwick::Quillmoor::Teams
