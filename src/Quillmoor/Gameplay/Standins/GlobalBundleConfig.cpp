/*
 * Supplies the JSON contract for the global bundle settings, one shared object with no fields,
 * constructed on first request.
 */
#include "Quillmoor/Gameplay/Standins/GlobalBundleConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<GlobalBundleConfig>& GlobalBundleConfig::JsonContract() {
    static const Platform::Json::ClassContract<GlobalBundleConfig> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
