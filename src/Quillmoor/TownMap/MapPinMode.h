#pragma once

namespace Tarnwick::Quillmoor::TownMap {

// What a task pin shows: the level of the chain's task, or the infinity sign of a looping chain.
enum class MapPinMode {
    Number = 0,
    Infinite = 1,
};

}  // namespace Tarnwick::Quillmoor::TownMap
