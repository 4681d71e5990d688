/*
 * Supplies the JSON contract for the generator speed-up settings, a single fieldless object that
 * every caller gets by reference.
 */
#include "Quillmoor/Gameplay/Standins/CreatorSpeedUpConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<CreatorSpeedUpConfig>& CreatorSpeedUpConfig::JsonContract() {
    static const Platform::Json::ClassContract<CreatorSpeedUpConfig> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
