/*
 * Ties the JSON keys of the teams configuration to the fields that hold their values, in one
 * contract shared by the readers that ask for it.
 */
#include "Quillmoor/Teams/TeamsConfig.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Config/RegexValidationRulesConverter.h"

namespace Tarnwick::Quillmoor::Teams {

const Platform::Json::ClassContract<TeamsConfig>& TeamsConfig::JsonContract() {
    using C = TeamsConfig;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The two rule lists need their own converter; the other fields are read directly.
    static const auto contract =
        Platform::Json::ClassContract<C>()
            .Field("IsEnabled", &C::isEnabled)
            .Field("UnlockLevel", &C::unlockLevel)
            .Field("TeamCreationGoldCost", &C::teamCreationGoldCost)
            .Field("TeamNameEditGemCost", &C::teamNameEditGemCost)
            .Field("TagsMaxAmount", &C::tagsMaxAmount)
            .Field("SearchTagsMaxAmount", &C::searchTagsMaxAmount)
            .Field("LevelLimits", &C::levelLimits)
            .FieldWith("NameValidators", &C::nameValidators, Config::RegexValidationRulesConverter{})
            .FieldWith("ServerErrorMapping", &C::serverErrorMapping, Config::RegexValidationRulesConverter{})
            .Field("EnergyWaveSingleRewardAmount", &C::energyWaveSingleRewardAmount);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams
