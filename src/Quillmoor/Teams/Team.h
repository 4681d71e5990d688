#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/ITeamsTagConfig.h"
#include "Quillmoor/Teams/TeamsMembershipStatus.h"

namespace Tarnwick::Quillmoor::Teams {

// A snapshot of one team as the server told it, shared (std::shared_ptr) between the controller, its cache
// and the screens. The server is the only truth about teams; only the player's status changes here, after a
// join or a leave.
class Team final {
public:
    Team(std::string groupID, std::string teamID, std::string name, bool isOpen, int32_t minLevel,
         std::string logoID, TeamsTagList tags, int32_t memberCount, int32_t maxMemberCount,
         TeamsMembershipStatus membershipStatus);

    // The server's group id: the key of every group call and of comparisons between teams.
    [[nodiscard]] const std::string& GroupID() const { return groupID_; }
    // The group's name, shown after "#" as the team's code.
    [[nodiscard]] const std::string& TeamID() const { return teamID_; }
    [[nodiscard]] const std::string& Name() const { return name_; }
    // Anyone may join at once; otherwise joining files a request.
    [[nodiscard]] bool IsOpen() const { return isOpen_; }
    [[nodiscard]] int32_t MinLevel() const { return minLevel_; }
    // The logo sprite's key.
    [[nodiscard]] const std::string& LogoID() const { return logoID_; }
    [[nodiscard]] const TeamsTagList& Tags() const { return tags_; }
    [[nodiscard]] int32_t MemberCount() const { return memberCount_; }
    [[nodiscard]] int32_t MaxMemberCount() const { return maxMemberCount_; }
    [[nodiscard]] TeamsMembershipStatus MembershipStatus() const { return membershipStatus_; }
    void SetMembershipStatus(TeamsMembershipStatus status) { membershipStatus_ = status; }

    [[nodiscard]] bool IsFull() const { return memberCount_ >= maxMemberCount_; }

    // For logs: Team: "Foxes" #ABC123 {group} [tag|tag] - Logo: logo - Open - Minimum Level: 3 - 2/30
    // members - Status: Leader
    [[nodiscard]] std::string ToString() const;

private:
    std::string groupID_;
    std::string teamID_;
    std::string name_;
    bool isOpen_;
    int32_t minLevel_;
    std::string logoID_;
    TeamsTagList tags_;
    int32_t memberCount_;
    int32_t maxMemberCount_;
    TeamsMembershipStatus membershipStatus_;
};

}  // namespace Tarnwick::Quillmoor::Teams
