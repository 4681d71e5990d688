#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/TeamsSearchParameters.h"

namespace Tarnwick::Quillmoor::Teams {

// The payload of "search-teams".
class SearchTeamsRequestJson final {
public:
    // The term trimmed; "fullness" "non-full" unless full teams are wanted, "type" "open" unless closed ones
    // are.
    explicit SearchTeamsRequestJson(const TeamsSearchParameters& parameters);

    std::string query;
    std::string fullness;
    std::string type;
    uint64_t tagsBitmask = 0;

    [[nodiscard]] std::string ToJson() const;

    static const Platform::Json::ClassContract<SearchTeamsRequestJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams
