/*
 * Ranks two profiles by testing one mark after another; the first mark that only one of them has
 * decides.
 */
#include "Quillmoor/Teams/UI/TeamMemberProfileComparerForUI.h"

#include "Quillmoor/Teams/ITeamMemberProfile.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

// 1 when only x has the mark, -1 when only y has it, else 0.
int Above(bool x, bool y) {
    return x == y ? 0 : (x ? 1 : -1);
}

}  // namespace

int TeamMemberProfileComparerForUI::Compare(const ProfilePtr& x, const ProfilePtr& y) const {
    if (!x || !y) {
        // Two missing profiles tie at 0.
        return Above(x != nullptr, y != nullptr);
    }
    // The same user ties even when the two states differ.
    if (x->UserID() == y->UserID()) {
        return 0;
    }
    // Tested first, so a join request against the super-admin gives 1 without reaching the leader
    // check.
    if (const int requests = Above(x->State() == TeamMemberState::JoinRequested,
                                   y->State() == TeamMemberState::JoinRequested)) {
        return requests;
    }
    if (const int leaders =
            Above(x->State() == TeamMemberState::SuperAdmin, y->State() == TeamMemberState::SuperAdmin)) {
        return leaders;
    }
    return Above(x->UserID() == ownPlayerID_, y->UserID() == ownPlayerID_);
}

}  // namespace Tarnwick::Quillmoor::Teams
