/*
 * Supplies the JSON contract of a daily task row, fieldless and initialised once even when threads
 * make the first call together.
 */
#include "Quillmoor/Gameplay/Standins/DailyTaskDataConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<DailyTaskDataConfig>& DailyTaskDataConfig::JsonContract() {
    static const Platform::Json::ClassContract<DailyTaskDataConfig> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
