#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// A track's advert count changed: the refresh buttons look again.
struct ShipmentRefreshedSignal {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
