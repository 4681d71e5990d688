#pragma once

#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Board/DropTableElement.h"

namespace Tarnwick::Quillmoor::Board {

// The merge drop table of the global game data ("GlobalData"."MergeDropTable").
struct MergeDropTableConfig {
    std::vector<DropTableElement> Drops;

    static const Platform::Json::ClassContract<MergeDropTableConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Board
