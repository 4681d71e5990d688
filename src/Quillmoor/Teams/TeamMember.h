/*
 * Pairs a user id with that user's state in a group; both are set in the constructor and no method
 * changes them, so a new state needs a new object.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/Teams/ITeamMember.h"

namespace Tarnwick::Quillmoor::Teams {

class TeamMember final : public ITeamMember {
public:
    TeamMember(std::string userID, TeamMemberState state) : userID_(std::move(userID)), state_(state) {}

    [[nodiscard]] const std::string& UserID() const override { return userID_; }
    [[nodiscard]] TeamMemberState State() const override { return state_; }

private:
    std::string userID_;
    TeamMemberState state_;
};

}  // namespace Tarnwick::Quillmoor::Teams
