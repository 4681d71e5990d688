/*
 * Supplies the JSON contract for the global dynamic bundle settings; the local static delays its
 * construction until somebody first asks for it.
 */
#include "Quillmoor/Gameplay/Standins/GlobalDynamicBundleConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<GlobalDynamicBundleConfig>& GlobalDynamicBundleConfig::JsonContract() {
    static const Platform::Json::ClassContract<GlobalDynamicBundleConfig> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
