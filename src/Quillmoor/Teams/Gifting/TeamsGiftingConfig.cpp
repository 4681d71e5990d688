/*
 * Binds the keys of a JSON row to the fields of TeamsGiftingConfig; the two times are read as
 * plain seconds and become time spans only in the getters.
 */
#include "Quillmoor/Teams/Gifting/TeamsGiftingConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

const Platform::Json::ClassContract<TeamsGiftingConfig>& TeamsGiftingConfig::JsonContract() {
    using C = TeamsGiftingConfig;
    // Built on the first call and shared by later ones; C++ runs this initialisation once even
    // when threads race for it.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("IsEnabled", &C::isEnabled)
                                     .Field("IsSkipCooldownWithAdsEnabled", &C::isSkipCooldownWithAdsEnabled)
                                     .Field("HelpCooldownTimeSeconds", &C::helpCooldownTimeSeconds)
                                     .Field("SkipCooldownGemAmount", &C::skipCooldownGemAmount)
                                     .Field("HelpDecayTimeSeconds", &C::helpDecayTimeSeconds)
                                     .Field("HelpingCoinsReward", &C::helpingCoinsReward);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
