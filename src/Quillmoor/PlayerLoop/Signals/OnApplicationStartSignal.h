#pragma once

namespace Tarnwick::Quillmoor::PlayerLoop::Signals {

// Fired once per process on the application context's bus, after the application's start-up runners
// and before the game context exists; a restart does not fire it again. Beside the other lifecycle
// signals, so features can bind it.
struct OnApplicationStartSignal {};

}  // namespace Tarnwick::Quillmoor::PlayerLoop::Signals
