/*
 * Binds the one daily setting, the unlock level, to its JSON key.
 */
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

const Platform::Json::ClassContract<DailyTaskConfig>& DailyTaskConfig::JsonContract() {
    // A function-local static: built on first use, and the returned reference stays valid.
    static const auto contract =
        Platform::Json::ClassContract<DailyTaskConfig>().Field("UnlockLevel", &DailyTaskConfig::UnlockLevel);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
