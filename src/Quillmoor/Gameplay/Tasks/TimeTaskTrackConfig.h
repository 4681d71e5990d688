#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// One row of the shipment track table. A track's number is its row's position, not `TrackIndex`.
class TimeTaskTrackConfig final {
public:
    // Carried by the table and not read.
    int32_t TrackIndex = 0;
    // The player level from which the track is open.
    int32_t UnlockLevel = 0;

    static const Platform::Json::ClassContract<TimeTaskTrackConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
