#pragma once

#include <string>
#include <vector>

#include "Platform/Services/GameServer/ApiUser.h"

namespace Platform::Services::GameServer {

// The users of one group, each with their state in it: 0 super-admin, 1 admin, 2 member, 3 join request.
struct ApiGroupUserList {
    struct GroupUser {
        ApiUser User;
        int State = 0;
    };

    std::vector<GroupUser> GroupUsers;
    // Empty on the last page.
    std::string Cursor;
};
using IApiGroupUserList = ApiGroupUserList;
using IGroupUserListGroupUser = ApiGroupUserList::GroupUser;

}  // namespace Platform::Services::GameServer
