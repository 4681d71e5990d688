#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Shipments were refreshed (stand-in until its feature lands).
struct ShipmentRefreshedSignal {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
