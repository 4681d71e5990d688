#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Teams/ITeamsTagsSelectionController.h"
#include "Quillmoor/Teams/TeamsSearchParameters.h"

namespace Tarnwick::Quillmoor::Teams {

class Team;

// The search tab: recommended teams page by page, and a search by term and filters. A team the player has
// asked to join always comes first.
class ITeamsSearchController : public virtual ITeamsTagsSelectionController {
public:
    using TeamList = std::vector<std::shared_ptr<Team>>;

    // The next page of recommendations, the player's own team first.
    [[nodiscard]] virtual Platform::Async::Task<TeamList> SearchRecommendedTeams(
        Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual Platform::Async::Task<TeamList> SearchTeamsWithSearchParameters(
        TeamsSearchParameters parameters, Platform::Async::CancellationToken ct) = 0;
    // The offset the next recommended search asks for.
    [[nodiscard]] virtual int32_t CurrentRecommendedTeamsOffset() const = 0;
    // Tags a search may name.
    [[nodiscard]] virtual int32_t SearchTagsMaxCount() const = 0;

protected:
    ITeamsSearchController() = default;
    ITeamsSearchController(const ITeamsSearchController&) = default;
    ITeamsSearchController& operator=(const ITeamsSearchController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
