#pragma once

namespace Tarnwick::Quillmoor::PlayerLoop::Signals {

// The application gained focus.
struct ApplicationFocusGained {};

}  // namespace Tarnwick::Quillmoor::PlayerLoop::Signals
