#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// A row of the shipment track table: an empty record until its feature lands; rows read into it keep nothing.
class TimeTaskTrackConfig final {
public:
    static const Platform::Json::ClassContract<TimeTaskTrackConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
