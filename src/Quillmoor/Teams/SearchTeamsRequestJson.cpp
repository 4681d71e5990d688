/*
 * Converts the player's search parameters into the JSON payload of a team search. The constructor
 * does all the translation, and ToJson then writes the fields as they stand through the contract.
 */
#include "Quillmoor/Teams/SearchTeamsRequestJson.h"

#include "Common/Utility/StringExtensions.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Teams/TeamsTagsBitmaskHelper.h"

namespace Tarnwick::Quillmoor::Teams {

// With the term "  owls " and both include flags false, query becomes "owls", fullness "non-full"
// and type "open". The tags are packed into one integer.
SearchTeamsRequestJson::SearchTeamsRequestJson(const TeamsSearchParameters& parameters)
    : query(Tarnwick::Utility::Trim(parameters.Term())),
      fullness(parameters.IncludeFullTeams() ? "" : "non-full"),
      type(parameters.IncludeClosedTeams() ? "" : "open"),
      tagsBitmask(TeamsTagsBitmaskHelper::CreateTagsBitmask(parameters.Tags())) {}

std::string SearchTeamsRequestJson::ToJson() const {
    return Platform::Json::ToJson(*this);
}

const Platform::Json::ClassContract<SearchTeamsRequestJson>& SearchTeamsRequestJson::JsonContract() {
    // These strings are the keys in the payload; renaming a C++ field must leave them unchanged.
    static const auto contract = Platform::Json::ClassContract<SearchTeamsRequestJson>()
                                     .Field("query", &SearchTeamsRequestJson::query)
                                     .Field("fullness", &SearchTeamsRequestJson::fullness)
                                     .Field("type", &SearchTeamsRequestJson::type)
                                     .Field("tagsBitmask", &SearchTeamsRequestJson::tagsBitmask);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams
