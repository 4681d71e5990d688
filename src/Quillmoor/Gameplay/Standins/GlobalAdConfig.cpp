#include "Quillmoor/Gameplay/Standins/GlobalAdConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<GlobalAdConfig>& GlobalAdConfig::JsonContract() {
    static const Platform::Json::ClassContract<GlobalAdConfig> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
