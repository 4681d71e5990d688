/*
 * Supplies the JSON contract for the merge drop settings, with no fields mapped and one instance
 * for the whole program.
 */
#include "Quillmoor/Gameplay/Standins/MergeDropTableConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<MergeDropTableConfig>& MergeDropTableConfig::JsonContract() {
    static const Platform::Json::ClassContract<MergeDropTableConfig> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
