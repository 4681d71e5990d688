/*
 * Appends the pending referral users to the claimed ones and empties the pending list.
 */
#include "Quillmoor/GameSave/Commands/InviteFriends/ClaimPendingReferralUsersCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends {

void ClaimPendingReferralUsersCommand::Execute(::Tarnwick::Quillmoor::GameSave::InviteFriendsSave& save) {
    auto& pending = save.PendingReferralUsers();
    auto& claimed = save.ClaimedReferralUsers();
    claimed.insert(claimed.end(), pending.begin(), pending.end());
    // Cleared after the copy; otherwise a second run would claim the same users again.
    pending.clear();
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends
