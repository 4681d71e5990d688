#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/InviteFriendsSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends {

// Commands on the InviteFriends sub-save; the sub-save is created with its defaults when absent.
class InviteFriendsCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::InviteFriendsSave,
                                                   &PlayerSave::InviteFriendsSave,
                                                   &PlayerSave::SetInviteFriendsSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends
