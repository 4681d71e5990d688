/*
 * Maps the three global bundle settings to their JSON keys, through a contract built on first use
 * and then shared.
 */
#include "Quillmoor/DynamicBundles/GlobalDynamicBundleConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

const Platform::Json::ClassContract<GlobalDynamicBundleConfig>& GlobalDynamicBundleConfig::JsonContract() {
    using C = GlobalDynamicBundleConfig;
    // The keys must match the data's spelling exactly, capitals included; a key that does not
    // match leaves its field at 0.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("BundlesUnlockLevel", &C::bundlesUnlockLevel_)
                                     .Field("ReappearIntervalSeconds", &C::reappearIntervalSeconds_)
                                     .Field("PopupCooldownSeconds", &C::popupCooldownSeconds_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
