#pragma once

#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsInformation.h"

namespace Tarnwick::Quillmoor::Teams {

class TeamExtensions {
public:
    TeamExtensions() = delete;

    // The team's editable part: name, open flag, minimum level, logo and tags.
    [[nodiscard]] static TeamsInformation ToTeamsInformation(const Team& team) {
        return {team.Name(), team.IsOpen(), team.MinLevel(), team.LogoID(), team.Tags()};
    }
};

}  // namespace Tarnwick::Quillmoor::Teams
