#pragma once

#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/GameSave/Commands/InviteFriends/InviteFriendsCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends {

// Lists referred users as pending, in the given order, also users listed already; without a list nothing
// changes.
class AddReferralUsersCommand final : public InviteFriendsCommandBase {
public:
    explicit AddReferralUsersCommand(Tarnwick::Common::Option<std::vector<std::string>> users);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::InviteFriendsSave& save) override;

private:
    Tarnwick::Common::Option<std::vector<std::string>> users_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends
