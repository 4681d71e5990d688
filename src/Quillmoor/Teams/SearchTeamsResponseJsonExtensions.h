#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Teams/ITeamsTagConfig.h"
#include "Quillmoor/Teams/SearchTeamsResponseJson.h"
#include "Quillmoor/Teams/Team.h"

namespace Tarnwick::Quillmoor::Teams {

class SearchTeamsResponseJsonExtensions {
public:
    SearchTeamsResponseJsonExtensions() = delete;

    // The reply's teams in reply order, each with the status None (the player's own relation is the
    // controller's to add). An entry whose metadata cannot be read shows under its code; the others are
    // kept.
    [[nodiscard]] static std::vector<std::shared_ptr<Team>> ToTeamList(
        const SearchTeamsResponseJson& response, const TeamsTagList& tagConfigs);
};

}  // namespace Tarnwick::Quillmoor::Teams
