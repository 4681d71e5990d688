#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Signals {

// Offer and shipment state changed outside a save command: the save should be written.
struct PlayerStateChangedSignal {};

}  // namespace Tarnwick::Quillmoor::Gameplay::Signals
