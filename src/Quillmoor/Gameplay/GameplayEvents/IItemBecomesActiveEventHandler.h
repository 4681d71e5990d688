#pragma once

#include <memory>
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventHandler.h"

namespace Tarnwick::Quillmoor::Gameplay {

namespace Data {
class IItemData;
}

// Reacts to an item that became active on the board.
// Arguments come by value: a handler that waits keeps them alive in its own frame.
class IItemBecomesActiveEventHandler : public virtual IGameplayEventHandler {
public:
    virtual Platform::Async::Task<> Handle(std::shared_ptr<const Data::IItemData> itemData,
                                           Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay
