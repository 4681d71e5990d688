#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Teams {

class ITeamMemberProfile;
class Team;

// The member list of the management screen and a leader's acts on members. The outcome of an act shows in
// the refreshed team.
class ITeamsManagementController {
public:
    using MemberProfilePtr = std::shared_ptr<const ITeamMemberProfile>;

    virtual ~ITeamsManagementController() = default;

    // The members who have a public profile, in the order the profiles came back.
    [[nodiscard]] virtual Platform::Async::Task<std::vector<MemberProfilePtr>> GetTeamMembersAsync(
        std::shared_ptr<Team> team, Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual Platform::Async::Task<> AcceptJoinRequest(
        MemberProfilePtr member, Platform::Async::CancellationToken ct) = 0;
    // A join request is rejected at once; a member is kicked after the leader confirms.
    [[nodiscard]] virtual Platform::Async::Task<> KickMemberOrRejectJoinRequest(
        MemberProfilePtr member, Platform::Async::CancellationToken ct) = 0;
    // Hands the team to the member after the leader confirms.
    [[nodiscard]] virtual Platform::Async::Task<> PromoteTeamMember(
        MemberProfilePtr member, Platform::Async::CancellationToken ct) = 0;

protected:
    ITeamsManagementController() = default;
    ITeamsManagementController(const ITeamsManagementController&) = default;
    ITeamsManagementController& operator=(const ITeamsManagementController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
