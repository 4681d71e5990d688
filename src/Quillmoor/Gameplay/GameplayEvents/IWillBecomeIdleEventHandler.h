#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventHandler.h"

namespace Tarnwick::Quillmoor::Gameplay {

// Reacts to the board about to become idle (it has just regained control).
// Arguments come by value: a handler that waits keeps them alive in its own frame.
class IWillBecomeIdleEventHandler : public virtual IGameplayEventHandler {
public:
    virtual Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay
