#pragma once

#include <memory>

#include "Platform/Services/GameServer/ApiUserGroupList.h"
#include "Quillmoor/Teams/ITeamsTagConfig.h"
#include "Quillmoor/Teams/Team.h"

namespace Tarnwick::Quillmoor::Teams {

class UserGroupListUserGroupExtensions {
public:
    UserGroupListUserGroupExtensions() = delete;

    // The player's own team from one entry of their group list, with their status in it. A team without
    // readable metadata shows its code as its name, minimum level 0, no tags.
    [[nodiscard]] static std::shared_ptr<Team> ToTeam(
        const Platform::Services::GameServer::ApiUserGroupList::UserGroup& userGroup,
        const TeamsTagList& tagConfigs);
};

}  // namespace Tarnwick::Quillmoor::Teams
