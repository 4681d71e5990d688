#pragma once

#include <memory>
#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Teams {

class ITeamMemberProfile;

// The member list's order, for a descending stable sort: join requests on top, then the super-admin who
// leads, then the player, then everyone else as the server listed them. An admin counts as a member.
class TeamMemberProfileComparerForUI {
public:
    using ProfilePtr = std::shared_ptr<const ITeamMemberProfile>;

    explicit TeamMemberProfileComparerForUI(std::string ownPlayerID) : ownPlayerID_(std::move(ownPlayerID)) {}

    // Positive when x goes above y; a missing profile goes below any present one.
    [[nodiscard]] int Compare(const ProfilePtr& x, const ProfilePtr& y) const;

private:
    std::string ownPlayerID_;
};

}  // namespace Tarnwick::Quillmoor::Teams
