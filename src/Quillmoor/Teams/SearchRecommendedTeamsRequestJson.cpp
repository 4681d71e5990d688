/*
 * Serialises the page offset of a recommended-teams request through a contract that binds the JSON
 * key to its field.
 */
#include "Quillmoor/Teams/SearchRecommendedTeamsRequestJson.h"

#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::Teams {

std::string SearchRecommendedTeamsRequestJson::ToJson() const {
    return Platform::Json::ToJson(*this);
}

const Platform::Json::ClassContract<SearchRecommendedTeamsRequestJson>&
SearchRecommendedTeamsRequestJson::JsonContract() {
    // Built on the first call and then shared, so returning a reference is sound.
    static const auto contract = Platform::Json::ClassContract<SearchRecommendedTeamsRequestJson>().Field(
        "offset", &SearchRecommendedTeamsRequestJson::offset);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams
