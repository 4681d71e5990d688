#pragma once

#include "Quillmoor/Teams/ITeamsTagConfig.h"

namespace Tarnwick::Quillmoor::Teams {

// The tags a team may carry, for the forms and the search filter.
class ITeamsTagsSelectionController {
public:
    virtual ~ITeamsTagsSelectionController() = default;

    // Every tag of the tag table in table order; empty without the table.
    [[nodiscard]] virtual TeamsTagList GetAvailableTeamsTags() const = 0;
    // The available tags marked featured, in table order.
    [[nodiscard]] virtual TeamsTagList GetFeaturedTeamsTags() const = 0;

protected:
    ITeamsTagsSelectionController() = default;
    ITeamsTagsSelectionController(const ITeamsTagsSelectionController&) = default;
    ITeamsTagsSelectionController& operator=(const ITeamsTagsSelectionController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
