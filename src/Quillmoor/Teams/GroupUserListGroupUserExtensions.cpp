/*
 * Builds a TeamMember from a group user entry, taking the id as it stands and the state through
 * TeamMemberStateHelper::ParseInt.
 */
#include "Quillmoor/Teams/GroupUserListGroupUserExtensions.h"

#include "Quillmoor/Teams/TeamMemberStateHelper.h"

namespace Tarnwick::Quillmoor::Teams {

TeamMember GroupUserListGroupUserExtensions::ToTeamMember(
    const Platform::Services::GameServer::ApiGroupUserList::GroupUser& groupUser) {
    return {groupUser.User.Id, TeamMemberStateHelper::ParseInt(groupUser.State)};
}

}  // namespace Tarnwick::Quillmoor::Teams
