#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Random drops on merges: an empty record until its feature lands; rows read into it keep nothing.
class MergeDropTableConfig final {
public:
    static const Platform::Json::ClassContract<MergeDropTableConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
