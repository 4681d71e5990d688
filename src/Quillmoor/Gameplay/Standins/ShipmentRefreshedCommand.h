#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Refreshes shipments: does nothing until its feature lands.
class ShipmentRefreshedCommand final {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
