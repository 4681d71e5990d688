/*
 * Supplies the JSON contract of a dynamic bundle row: no fields are mapped, and repeated calls
 * return the same object.
 */
#include "Quillmoor/Gameplay/Standins/DynamicBundleDataConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<DynamicBundleDataConfig>& DynamicBundleDataConfig::JsonContract() {
    static const Platform::Json::ClassContract<DynamicBundleDataConfig> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
