/*
 * Fills an analytics event's team details from a Team, reducing the tags to one text of indexes.
 */
#include "Quillmoor/Teams/TeamsAnalyticsEventWithTeamDetailsBase.h"

#include <utility>

#include "Quillmoor/Teams/ITeamsTagConfig.h"
#include "Quillmoor/Teams/Team.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

// Joins the tags' indexes with commas in list order: 3, 0 and 12 give "3,0,12", and no tags give
// an empty text.
std::string TagIndexes(const Team& team) {
    std::string text;
    for (const auto& tag : team.Tags()) {
        // A written index is never empty, so an empty text here means the first tag.
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(tag->Index());
    }
    return text;
}

}  // namespace

TeamsAnalyticsEventWithTeamDetailsBase::TeamsAnalyticsEventWithTeamDetailsBase(std::string eventID,
                                                                               const Team& team)
    : TeamsAnalyticsEventBase(std::move(eventID)),
      name_(team.Name()),
      logo_(team.LogoID()),
      minLevel_(team.MinLevel()),
      isOpen_(team.IsOpen()),
      tags_(TagIndexes(team)) {}

}  // namespace Tarnwick::Quillmoor::Teams
