/*
 * Reads a team's group metadata from JSON through two contracts that tie keys to fields, the outer
 * one holding the nested group. Parse turns blank or unreadable text into none, so callers handle
 * a missing value and not a parse error.
 */
#include "Quillmoor/Teams/GroupMetadataJson.h"

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/StringExtensions.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::Teams {

using Tarnwick::Common::Option;

// The contract is built on the first call and shared afterwards. The strings are the JSON keys, so
// changing one changes which key is read.
const Platform::Json::ClassContract<GroupMetadataJson::AuxGroup>&
GroupMetadataJson::AuxGroup::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<AuxGroup>()
                                     .Field("minLevel", &AuxGroup::minLevel)
                                     .Field("teamName", &AuxGroup::teamName)
                                     .Field("tagsBitmask", &AuxGroup::tagsBitmask);
    return contract;
}

const Platform::Json::ClassContract<GroupMetadataJson>& GroupMetadataJson::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<GroupMetadataJson>().Field("aux_group", &GroupMetadataJson::aux_group);
    return contract;
}

Option<std::string> GroupMetadataJson::TeamName() const {
    // The group is tested first, as the name may not be reached through an empty optional. A name
    // that passes is returned untrimmed.
    if (!aux_group || Tarnwick::Utility::IsNullOrWhiteSpace(aux_group->teamName)) {
        return {};
    }
    return aux_group->teamName;
}

Option<GroupMetadataJson> GroupMetadataJson::Parse(std::string_view text) {
    if (Tarnwick::Utility::IsNullOrWhiteSpace(text)) {
        return {};
    }
    auto metadata = Platform::Json::FromJson<GroupMetadataJson>(text);
    if (!metadata) {
        TWDebug::LogWarning("A team's group metadata could not be read, so the team shows without it: " +
                            metadata.Error().ToString());
        return {};
    }
    return std::move(metadata).Value();
}

}  // namespace Tarnwick::Quillmoor::Teams
