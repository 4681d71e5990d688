/*
 * Turns one entry of the player's group list into a Team, taking most values straight from the
 * group and the name, minimum level and tags from its metadata.
 */
#include "Quillmoor/Teams/UserGroupListUserGroupExtensions.h"

#include "Quillmoor/Teams/GroupMetadataJson.h"
#include "Quillmoor/Teams/TeamMemberStateHelper.h"
#include "Quillmoor/Teams/TeamsMembershipStatusExtensions.h"
#include "Quillmoor/Teams/TeamsTagsBitmaskHelper.h"

namespace Tarnwick::Quillmoor::Teams {

std::shared_ptr<Team> UserGroupListUserGroupExtensions::ToTeam(
    const Platform::Services::GameServer::ApiUserGroupList::UserGroup& userGroup,
    const TeamsTagList& tagConfigs) {
    const auto& group = userGroup.Group;
    // A state the server does not number reads as no relation, not as a membership.
    const bool knownState = userGroup.State >= int32_t(TeamMemberState::SuperAdmin) &&
                            userGroup.State <= int32_t(TeamMemberState::JoinRequested);
    // The range check comes before the cast, so ToMembershipStatus is never handed a number
    // outside the enum's first and last states.
    const TeamsMembershipStatus status = knownState ? TeamsMembershipStatusExtensions::ToMembershipStatus(
                                                          static_cast<TeamMemberState>(userGroup.State))
                                                    : TeamsMembershipStatus::None;
    const auto metadata = GroupMetadataJson::Parse(group.Metadata);
    // These defaults stand when the loop below has nothing to read.
    std::string name = group.Name;
    int32_t minLevel = 0;
    TeamsTagList tags;
    for (const auto& read : metadata) {
        // Metadata can be readable and still lack a team name; the group's name then stays.
        name = read.TeamName().GetOrElse(group.Name);
        minLevel = read.MinLevel();
        tags = TeamsTagsBitmaskHelper::GetTagsFromBitmask(read.TagsBitmask(), tagConfigs);
    }
    // The group's name is passed as well as the display name, because the two differ once metadata
    // supplies one.
    return std::make_shared<Team>(group.Id, group.Name, std::move(name), group.Open, minLevel,
                                  group.AvatarUrl, std::move(tags), group.EdgeCount, group.MaxCount, status);
}

}  // namespace Tarnwick::Quillmoor::Teams
