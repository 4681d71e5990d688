#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Task queries shared by the board and offers: does nothing until its feature lands.
class TaskAggregate final {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
