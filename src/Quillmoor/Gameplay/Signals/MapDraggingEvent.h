#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Signals {

// A drag of the town map started (true) or ended (false).
struct MapDraggingEvent {
    bool Starting = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Signals
