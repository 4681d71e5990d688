#pragma once

namespace Tarnwick::Quillmoor::PlayerLoop::Signals {

// The application is quitting.
struct OnQuit {};

}  // namespace Tarnwick::Quillmoor::PlayerLoop::Signals
