#pragma once

namespace Tarnwick::Quillmoor::PlayerLoop::Signals {

// The application lost focus.
struct ApplicationFocusLost {};

}  // namespace Tarnwick::Quillmoor::PlayerLoop::Signals
