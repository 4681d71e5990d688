#pragma once

namespace Tarnwick::Quillmoor::PlayerLoop::Signals {

// The application came back from the background.
struct OnResume {};

}  // namespace Tarnwick::Quillmoor::PlayerLoop::Signals
