#pragma once

#include "Quillmoor/GameSave/Commands/InviteFriends/InviteFriendsCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends {

// Counts the pending referred users: they move, in order, to the end of the claimed ones.
class ClaimPendingReferralUsersCommand final : public InviteFriendsCommandBase {
public:
protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::InviteFriendsSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends
