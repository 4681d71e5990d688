#pragma once

#include <vector>

#include "Quillmoor/Gameplay/Tasks/TimeTaskTrackConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The rows of the table "ShipmentTrackData" in table order; track n is row n. The first row's level opens
// shipments as a whole.
class ShipmentTrackData final {
public:
    std::vector<TimeTaskTrackConfig> ShipmentTracks;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
