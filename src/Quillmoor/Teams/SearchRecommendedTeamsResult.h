#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Quillmoor/Teams/Team.h"

namespace Tarnwick::Quillmoor::Teams {

// One page of recommended teams.
struct SearchRecommendedTeamsResult {
    // The page size the server used.
    int32_t Limit = 0;
    std::vector<std::shared_ptr<Team>> Teams;
};

}  // namespace Tarnwick::Quillmoor::Teams
