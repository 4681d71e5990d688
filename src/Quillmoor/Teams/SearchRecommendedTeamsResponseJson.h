#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/SearchTeamsResponseJson.h"

namespace Tarnwick::Quillmoor::Teams {

// The reply of "search-recommended-teams": the page size the server used and its teams.
class SearchRecommendedTeamsResponseJson final : public SearchTeamsResponseJson {
public:
    int32_t limit = 0;

    static const Platform::Json::ClassContract<SearchRecommendedTeamsResponseJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams
