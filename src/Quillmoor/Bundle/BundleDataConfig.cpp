#include "Quillmoor/Bundle/BundleDataConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Bundle {

const Platform::Json::ClassContract<BundleDataConfig>& BundleDataConfig::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<BundleDataConfig>().Field("Resources", &BundleDataConfig::resources);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Bundle
