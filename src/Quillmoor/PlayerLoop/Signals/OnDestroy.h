#pragma once

namespace Tarnwick::Quillmoor::PlayerLoop::Signals {

// The engine-event object was destroyed.
struct OnDestroy {};

}  // namespace Tarnwick::Quillmoor::PlayerLoop::Signals
