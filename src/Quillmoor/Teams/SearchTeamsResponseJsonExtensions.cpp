/*
 * Maps search reply entries to Team objects, filling name, level and tags from each entry's
 * metadata where it can be read.
 */
#include "Quillmoor/Teams/SearchTeamsResponseJsonExtensions.h"

#include "Quillmoor/Teams/TeamsTagsBitmaskHelper.h"

namespace Tarnwick::Quillmoor::Teams {

std::vector<std::shared_ptr<Team>> SearchTeamsResponseJsonExtensions::ToTeamList(
    const SearchTeamsResponseJson& response, const TeamsTagList& tagConfigs) {
    std::vector<std::shared_ptr<Team>> teams;
    teams.reserve(response.Teams().size());
    for (const auto& entry : response.Teams()) {
        const auto metadata = entry.MetaData();
        // These defaults stand when there is no metadata: the entry's own code as name, level 0
        // and no tags.
        std::string name = entry.TeamId();
        int32_t minLevel = 0;
        TeamsTagList tags;
        // Looping over the option runs the body at most once. Metadata without a team name still
        // supplies the level and tags, while the name falls back to the code.
        for (const auto& read : metadata) {
            name = read.TeamName().GetOrElse(entry.TeamId());
            minLevel = read.MinLevel();
            tags = TeamsTagsBitmaskHelper::GetTagsFromBitmask(read.TagsBitmask(), tagConfigs);
        }
        teams.push_back(std::make_shared<Team>(
            entry.GroupId(), entry.TeamId(), std::move(name), entry.IsOpen(), minLevel, entry.AvatarUrl(),
            std::move(tags), entry.MemberCount(), entry.MaxMemberCount(), TeamsMembershipStatus::None));
    }
    return teams;
}

}  // namespace Tarnwick::Quillmoor::Teams
