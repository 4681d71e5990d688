/*
 * Supplies the JSON contract of a bundle row; it names no fields and lives until the program ends.
 */
#include "Quillmoor/Gameplay/Standins/BundleDataConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<BundleDataConfig>& BundleDataConfig::JsonContract() {
    static const Platform::Json::ClassContract<BundleDataConfig> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
