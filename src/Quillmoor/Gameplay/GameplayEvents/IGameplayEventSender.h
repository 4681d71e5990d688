#pragma once

#include <memory>

#include "Platform/Engine/Vector2.h"

namespace Tarnwick::Quillmoor::Gameplay {

namespace Data {
class IItemData;
}
class ItemUpgradeInfo;

// Reports a moment of play to the handlers of its kind. Each send starts its own flow at once and returns
// when the flow first waits (or has finished); the sender learns nothing of the outcome.
class IGameplayEventSender {
public:
    virtual ~IGameplayEventSender() = default;

    virtual void SendItemUpgrade(const ItemUpgradeInfo& info) = 0;
    // `screenPosition`: the centre of the merged item's view on the screen.
    virtual void SendItemMerge(std::shared_ptr<const Data::IItemData> itemData,
                               Platform::Engine::Vector2 screenPosition) = 0;
    virtual void SendWillBecomeIdle() = 0;
    virtual void SendItemBecomesActive(std::shared_ptr<const Data::IItemData> itemData) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay
