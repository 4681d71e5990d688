#include "Quillmoor/DynamicBundles/DynamicBundleDataConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

const Platform::Json::ClassContract<DynamicBundleDataConfig>& DynamicBundleDataConfig::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<DynamicBundleDataConfig>()
                                     .Field("Resources", &DynamicBundleDataConfig::Resources)
                                     .Field("Coins", &DynamicBundleDataConfig::Coins)
                                     .Field("Gems", &DynamicBundleDataConfig::Gems);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
