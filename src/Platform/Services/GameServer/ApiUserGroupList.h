#pragma once

#include <string>
#include <vector>

#include "Platform/Services/GameServer/ApiGroup.h"

namespace Platform::Services::GameServer {

// The groups of one user, each with the user's state in it: 0 super-admin, 1 admin, 2 member, 3 join
// request.
struct ApiUserGroupList {
    struct UserGroup {
        ApiGroup Group;
        int State = 0;
    };

    std::vector<UserGroup> UserGroups;
    // Empty on the last page.
    std::string Cursor;
};
using IApiUserGroupList = ApiUserGroupList;
using IUserGroupListUserGroup = ApiUserGroupList::UserGroup;

}  // namespace Platform::Services::GameServer
