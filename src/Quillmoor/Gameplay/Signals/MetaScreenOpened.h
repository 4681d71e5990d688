#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Signals {

// The task screen switched to its town map, or the meta screen opened.
struct MetaScreenOpened {
    bool OnNormalMapView = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Signals
