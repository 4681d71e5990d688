/*
 * Ties the JSON keys of a definition row to the members of DynamicBundleDataConfig.
 */
#include "Quillmoor/DynamicBundles/DynamicBundleDataConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

const Platform::Json::ClassContract<DynamicBundleDataConfig>& DynamicBundleDataConfig::JsonContract() {
    using C = DynamicBundleDataConfig;
    // Built once, on the first call, and shared by later calls, so the returned reference stays
    // valid. A new struct member needs its own Field line to be read, and renaming a member must
    // leave its key string as it is in the data.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("Identifier", &C::Identifier)
                                     .Field("Tier", &C::Tier)
                                     .Field("UnlockLevel", &C::UnlockLevel)
                                     .Field("SizeCategory", &C::SizeCategory)
                                     .Field("IsEnabled", &C::IsEnabled)
                                     .Field("LiveTimeInSeconds", &C::LiveTimeInSeconds)
                                     .Field("Coins", &C::Coins)
                                     .Field("Gems", &C::Gems)
                                     .Field("Resources", &C::Resources);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
