/*
 * Decides whether two team searches are the same, treating tag lists as equal when they give the
 * same bitmask.
 */
#include "Quillmoor/Teams/TeamsSearchParameters.h"

#include "Quillmoor/Teams/TeamsTagsBitmaskHelper.h"

namespace Tarnwick::Quillmoor::Teams {

bool TeamsSearchParameters::IsSameAs(const TeamsSearchParameters& other) const {
    // Masks are built only once term and flags match.
    return term_ == other.term_ && includeClosedTeams_ == other.includeClosedTeams_ &&
           includeFullTeams_ == other.includeFullTeams_ &&
           TeamsTagsBitmaskHelper::CreateTagsBitmask(tags_) ==
               TeamsTagsBitmaskHelper::CreateTagsBitmask(other.tags_);
}

}  // namespace Tarnwick::Quillmoor::Teams
