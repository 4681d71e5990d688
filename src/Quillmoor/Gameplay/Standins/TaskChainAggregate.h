#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Task chain queries: does nothing until its feature lands.
class TaskChainAggregate final {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
