/*
 * Appends the given users to the pending referral list, which ClaimPendingReferralUsersCommand
 * later empties.
 */
#include "Quillmoor/GameSave/Commands/InviteFriends/AddReferralUsersCommand.h"

#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends {

AddReferralUsersCommand::AddReferralUsersCommand(Tarnwick::Common::Option<std::vector<std::string>> users)
    : users_(std::move(users)) {}

void AddReferralUsersCommand::Execute(::Tarnwick::Quillmoor::GameSave::InviteFriendsSave& save) {
    // The lambda runs only when a list is present; an empty list inserts nothing.
    users_.MatchSome([&save](const std::vector<std::string>& users) {
        save.PendingReferralUsers().insert(save.PendingReferralUsers().end(), users.begin(), users.end());
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends
