#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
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
    // Shows every tag to pick up to `maxAmount` from, `selectedTags` picked already; the picks in order,
    // none when the player closed the screen.
    [[nodiscard]] virtual Platform::Async::Task<Tarnwick::Common::Option<TeamsTagList>> ShowTagsPicker(
        TeamsTagList selectedTags, int32_t maxAmount, Platform::Async::CancellationToken ct) = 0;

protected:
    ITeamsTagsSelectionController() = default;
    ITeamsTagsSelectionController(const ITeamsTagsSelectionController&) = default;
    ITeamsTagsSelectionController& operator=(const ITeamsTagsSelectionController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
