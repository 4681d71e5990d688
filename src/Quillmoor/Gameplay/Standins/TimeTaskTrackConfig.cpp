/*
 * Supplies the JSON contract of TimeTaskTrackConfig, the row type of ShipmentTrackData, with no
 * fields registered and one shared instance.
 */
#include "Quillmoor/Gameplay/Standins/TimeTaskTrackConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<TimeTaskTrackConfig>& TimeTaskTrackConfig::JsonContract() {
    static const Platform::Json::ClassContract<TimeTaskTrackConfig> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
