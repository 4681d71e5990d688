#pragma once

namespace Tarnwick::Quillmoor::Gameplay {

// Marker base of the gameplay event handlers.
class IGameplayEventHandler {
public:
    virtual ~IGameplayEventHandler() = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay
