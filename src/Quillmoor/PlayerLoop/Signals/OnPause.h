#pragma once

namespace Tarnwick::Quillmoor::PlayerLoop::Signals {

// The application went to the background.
struct OnPause {};

}  // namespace Tarnwick::Quillmoor::PlayerLoop::Signals
