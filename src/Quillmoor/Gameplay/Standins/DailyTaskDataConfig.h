#pragma once

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Standins/IDailyTaskDataConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// A row of the daily task table: an empty record until its feature lands; rows read into it keep nothing.
class DailyTaskDataConfig final : public IDailyTaskDataConfig {
public:
    static const Platform::Json::ClassContract<DailyTaskDataConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
