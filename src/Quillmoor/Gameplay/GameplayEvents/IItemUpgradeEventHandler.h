#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventHandler.h"
#include "Quillmoor/Gameplay/GameplayEvents/ItemUpgradeInfo.h"

namespace Tarnwick::Quillmoor::Gameplay {

// Reacts to a generator upgrade.
// Arguments come by value: a handler that waits keeps them alive in its own frame.
class IItemUpgradeEventHandler : public virtual IGameplayEventHandler {
public:
    virtual Platform::Async::Task<> Handle(ItemUpgradeInfo itemUpgradeInfo,
                                           Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay
