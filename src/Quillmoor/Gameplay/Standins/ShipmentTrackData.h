#pragma once

#include <vector>

#include "Quillmoor/Gameplay/Standins/TimeTaskTrackConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The shipment tracks of the table "ShipmentTrackData", until the shipments bind their own.
class ShipmentTrackData final {
public:
    std::vector<TimeTaskTrackConfig> ShipmentTracks;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
