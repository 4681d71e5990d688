#pragma once

namespace Platform::Tween {

// What a tween does at the end of each loop but the last.
enum class LoopType {
    Restart,      // jump back to the start and play again
    Yoyo,         // play backwards, then forwards again, and so on
    Incremental,  // play again from where the last loop ended (each loop adds the whole change once more)
};

}  // namespace Platform::Tween
