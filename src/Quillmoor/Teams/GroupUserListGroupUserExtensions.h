#pragma once

#include "Platform/Services/GameServer/ApiGroupUserList.h"
#include "Quillmoor/Teams/TeamMember.h"

namespace Tarnwick::Quillmoor::Teams {

class GroupUserListGroupUserExtensions {
public:
    GroupUserListGroupUserExtensions() = delete;

    // A member from one entry of a group's user list; a state the server does not number reads as Member.
    [[nodiscard]] static TeamMember ToTeamMember(
        const Platform::Services::GameServer::ApiGroupUserList::GroupUser& groupUser);
};

}  // namespace Tarnwick::Quillmoor::Teams
