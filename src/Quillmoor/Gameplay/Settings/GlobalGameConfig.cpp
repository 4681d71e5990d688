/*
 * Ties the JSON names of the global settings to the members of GlobalGameConfig, in one contract
 * that is built on first use and then shared by every caller.
 */
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/OptionJsonTraits.h"

namespace Tarnwick::Quillmoor::Gameplay::Settings {

// The returned reference stays valid after the call, because the contract is a function-local
// static; its first construction is also thread-safe by the language's rules.
const Platform::Json::ClassContract<GlobalGameConfig>& GlobalGameConfig::JsonContract() {
    using C = GlobalGameConfig;
    // The quoted names are the keys on the JSON side, so renaming a member leaves the data format
    // alone, while changing a string changes it. A new member needs its own entry here to take
    // part.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("MergeDropTable", &C::MergeDropTable)
                                     .Field("BundleSettings", &C::BundleSettings)
                                     .Field("DynamicBundleSettings", &C::DynamicBundleSettings)
                                     .Field("AdLimits", &C::AdLimits)
                                     .Field("CollectionTutorial", &C::CollectionTutorial)
                                     .Field("SurveySettings", &C::SurveySettings)
                                     .Field("OutOfEnergyShopIdentifier", &C::OutOfEnergyShopIdentifier)
                                     .Field("CreatorSpeedUp", &C::CreatorSpeedUp)
                                     .Field("BubbleSettings", &C::BubbleSettings)
                                     .Field("PlayerSaveSettings", &C::PlayerSaveSettings)
                                     .Field("AdConfig", &C::AdConfig);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Settings
