/*
 * Supplies the JSON contract of TaskChainConfig, which lists no fields and is one static object
 * shared by its callers.
 */
#include "Quillmoor/Gameplay/Standins/TaskChainConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<TaskChainConfig>& TaskChainConfig::JsonContract() {
    static const Platform::Json::ClassContract<TaskChainConfig> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
