#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Vector2.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventHandler.h"

namespace Tarnwick::Quillmoor::Gameplay {

namespace Data {
class IItemData;
}

// Reacts to a merge; `itemData` is the resulting item.
// Arguments come by value: a handler that waits keeps them alive in its own frame.
class IItemMergeEventHandler : public virtual IGameplayEventHandler {
public:
    virtual Platform::Async::Task<> Handle(std::shared_ptr<const Data::IItemData> itemData,
                                           Platform::Engine::Vector2 screenPosition,
                                           Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay
