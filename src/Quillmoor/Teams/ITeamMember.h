#pragma once

#include <string>

#include "Quillmoor/Teams/TeamMemberState.h"

namespace Tarnwick::Quillmoor::Teams {

// One user of a team's group: their id (the player id everywhere in the game) and their state in it.
class ITeamMember {
public:
    virtual ~ITeamMember() = default;

    [[nodiscard]] virtual const std::string& UserID() const = 0;
    [[nodiscard]] virtual TeamMemberState State() const = 0;

protected:
    ITeamMember() = default;
    ITeamMember(const ITeamMember&) = default;
    ITeamMember& operator=(const ITeamMember&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
