/*
 * Builds a team from the values it is given and renders it as one line of log text. The
 * constructor moves its arguments into place and checks none of them, so a member count above the
 * maximum is accepted and simply makes IsFull() true.
 */
#include "Quillmoor/Teams/Team.h"

#include <fmt/format.h>

#include <utility>

#include "Quillmoor/Teams/TeamsMembershipStatusExtensions.h"

namespace Tarnwick::Quillmoor::Teams {

Team::Team(std::string groupID, std::string teamID, std::string name, bool isOpen, int32_t minLevel,
           std::string logoID, TeamsTagList tags, int32_t memberCount, int32_t maxMemberCount,
           TeamsMembershipStatus membershipStatus)
    : groupID_(std::move(groupID)),
      teamID_(std::move(teamID)),
      name_(std::move(name)),
      isOpen_(isOpen),
      minLevel_(minLevel),
      logoID_(std::move(logoID)),
      tags_(std::move(tags)),
      memberCount_(memberCount),
      maxMemberCount_(maxMemberCount),
      membershipStatus_(membershipStatus) {}

std::string Team::ToString() const {
    std::string tags;
    for (const auto& tag : tags_) {
        if (!tags.empty()) {
            tags += "|";
        }
        // A null tag adds no text but keeps its separator once something precedes it: "a", null
        // and "b" give "a||b".
        tags += tag ? tag->Identifier() : std::string();
    }
    std::string text = "Team: ";
    text += "\"" + name_ + "\" ";
    text += "#" + teamID_ + " ";
    text += "{" + groupID_ + "} ";
    text += "[" + tags + "] ";
    text += "- Logo: " + logoID_ + " ";
    // The first literal is wrapped in std::string because two plain C strings can't be joined with
    // +.
    text += std::string("- ") + (isOpen_ ? "Open" : "Closed") + " ";
    text += fmt::format("- Minimum Level: {0}", minLevel_);
    text += fmt::format("- {0}/{1} members", memberCount_, maxMemberCount_);
    text += "- Status: " + std::string(TeamsMembershipStatusExtensions::ToString(membershipStatus_));
    return text;
}

}  // namespace Tarnwick::Quillmoor::Teams
