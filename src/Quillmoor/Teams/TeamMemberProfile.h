#pragma once

#include <utility>

#include "Quillmoor/Teams/ITeamMemberProfile.h"
#include "Quillmoor/Teams/TeamMember.h"

namespace Tarnwick::Quillmoor::Teams {

// A member and their public profile, when they publish one: without it the level reads 0 and the texts
// none.
class TeamMemberProfile final : public ITeamMemberProfile {
public:
    TeamMemberProfile(TeamMember teamMember, PlayerProfile::PublicProfileOption publicProfile)
        : teamMember_(std::move(teamMember)), publicProfile_(std::move(publicProfile)) {}

    [[nodiscard]] const std::string& UserID() const override { return teamMember_.UserID(); }
    [[nodiscard]] TeamMemberState State() const override { return teamMember_.State(); }

    [[nodiscard]] int32_t Level() const override;
    [[nodiscard]] Tarnwick::Common::Option<std::string> TownName() const override;
    [[nodiscard]] Tarnwick::Common::Option<std::string> AvatarName() const override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> VIPExpiryTime() const override;

private:
    TeamMember teamMember_;
    PlayerProfile::PublicProfileOption publicProfile_;
};

}  // namespace Tarnwick::Quillmoor::Teams
