#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::UIBlock {

// What the newest held input block does to the screen: nothing, catch touches invisibly, or dim.
enum class UIBlockState : int32_t {
    Unblocked = 0,
    Blocked = 1,
    Overlay = 2,
};

}  // namespace Tarnwick::Quillmoor::UIBlock
