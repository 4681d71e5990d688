#pragma once

#include <cstdint>

namespace Platform::Async {

// The three points of a frame where waiting tasks are resumed, in frame order.
enum class FramePhase { Update, LateUpdate, EndOfFrame };

// The clocks of the current frame, in milliseconds since the loop started. `timeMs` follows the time
// scale; `unscaledTimeMs` is frame time without it; `realtimeMs` is wall time.
struct FrameTime {
    double timeMs = 0;
    double unscaledTimeMs = 0;
    double realtimeMs = 0;
    int64_t frameCount = 0;
};

}  // namespace Platform::Async
