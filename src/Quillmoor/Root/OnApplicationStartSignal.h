#pragma once

namespace Tarnwick::Quillmoor::Root {

// Fired once per process on the application context's bus, after the application's start-up runners
// and before the game context exists; a restart does not fire it again.
struct OnApplicationStartSignal {};

}  // namespace Tarnwick::Quillmoor::Root
