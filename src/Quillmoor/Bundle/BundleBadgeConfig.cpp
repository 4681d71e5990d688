/*
 * Gives the badge settings of a bundle their JSON member names and turns the optional template
 * name into the Option type that the interface uses.
 */
#include "Quillmoor/Bundle/BundleBadgeConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Bundle {

using Tarnwick::Common::Option;

Option<std::string> BundleBadgeConfig::TemplateName() const {
    return prefabName ? Option<std::string>(*prefabName) : Option<std::string>();
}

const Platform::Json::ClassContract<BundleBadgeConfig>& BundleBadgeConfig::JsonContract() {
    using C = BundleBadgeConfig;
    // Built once, on the first call; the returned reference stays valid until the program ends.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("PrefabName", &C::prefabName)
                                     .Field("IsTimerEnabled", &C::isTimerEnabled)
                                     .Field("IsSticky", &C::isSticky);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Bundle
