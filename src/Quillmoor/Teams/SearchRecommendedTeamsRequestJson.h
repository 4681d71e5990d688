#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Teams {

// The payload of "search-recommended-teams": where the page starts.
class SearchRecommendedTeamsRequestJson final {
public:
    explicit SearchRecommendedTeamsRequestJson(int32_t pageOffset = 0) : offset(pageOffset) {}

    int32_t offset = 0;

    [[nodiscard]] std::string ToJson() const;

    static const Platform::Json::ClassContract<SearchRecommendedTeamsRequestJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams
