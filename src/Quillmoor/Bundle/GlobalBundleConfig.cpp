/*
 * Binds the four global bundle settings to their JSON keys through one contract that is built on
 * first use.
 */
#include "Quillmoor/Bundle/GlobalBundleConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Bundle {

const Platform::Json::ClassContract<GlobalBundleConfig>& GlobalBundleConfig::JsonContract() {
    using C = GlobalBundleConfig;
    // The keys start with a capital while the members do not, so each pair is spelled out.
    // Renaming a member leaves the configuration format as it is.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("BundlesUnlockLevel", &C::bundlesUnlockLevel)
                                     .Field("ReappearIntervalSeconds", &C::reappearIntervalSeconds)
                                     .Field("PopupCooldownSeconds", &C::popupCooldownSeconds)
                                     .Field("BundleDownSellTime", &C::bundleDownSellTime);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Bundle
