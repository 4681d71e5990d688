/*
 * Binds the rows of the tag table and the attribute nested in them to their JSON keys.
 */
#include "Quillmoor/Teams/TeamsTagConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Teams {

const Platform::Json::ClassContract<FeaturedTagAttribute>& FeaturedTagAttribute::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<FeaturedTagAttribute>().Field(
        "IsEnabled", &FeaturedTagAttribute::IsEnabled);
    return contract;
}

const Platform::Json::ClassContract<TeamsTagConfig>& TeamsTagConfig::JsonContract() {
    // The keys are capitalised while the fields are not, so each pair is spelled out; renaming a
    // field must leave its key alone. The contract is built once, on first use, and the returned
    // reference stays valid afterwards.
    static const auto contract = Platform::Json::ClassContract<TeamsTagConfig>()
                                     .Field("Identifier", &TeamsTagConfig::identifier)
                                     .Field("Index", &TeamsTagConfig::index)
                                     .Field("LocalizationIdentifier", &TeamsTagConfig::localizationIdentifier)
                                     .Field("FeaturedTagAttribute", &TeamsTagConfig::featuredTagAttribute);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams
