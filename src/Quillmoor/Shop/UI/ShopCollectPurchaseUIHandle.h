/*
 * Carries one purchase's payout to the collect screen as fixed values. ShopCollectPurchaseUIRoot
 * reads the collected amounts in Init to choose entries and counters, and passes the earlier
 * balances to the counters in Idle.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}

namespace Tarnwick::Quillmoor::Shop {

// What a purchase paid out, with the balances before it; given in this order at construction.
class ShopCollectPurchaseUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    using Items = std::vector<std::pair<std::shared_ptr<const Gameplay::Data::IItemData>, int32_t>>;

    // Six arguments of the same type follow each other, so a swapped pair still compiles; each
    // balance comes right before its collected amount.
    ShopCollectPurchaseUIHandle(int32_t energyAmountBefore, int32_t energyAmountCollected,
                                int32_t coinsAmountBefore, int32_t coinsAmountCollected,
                                int32_t gemsAmountBefore, int32_t gemsAmountCollected, Items itemsCollected,
                                std::shared_ptr<Haptics::IHapticsController> hapticsController,
                                std::shared_ptr<Audio::IAudioController> audioController)
        : EnergyAmountBefore(energyAmountBefore),
          EnergyAmountCollected(energyAmountCollected),
          CoinsAmountBefore(coinsAmountBefore),
          CoinsAmountCollected(coinsAmountCollected),
          GemsAmountBefore(gemsAmountBefore),
          GemsAmountCollected(gemsAmountCollected),
          ItemsCollected(std::move(itemsCollected)),
          HapticsController(std::move(hapticsController)),
          AudioController(std::move(audioController)) {}

    // Const members rule out assignment, so a coroutine holding the handle reads the same numbers
    // after each wait.
    const int32_t EnergyAmountBefore;
    const int32_t EnergyAmountCollected;
    const int32_t CoinsAmountBefore;
    const int32_t CoinsAmountCollected;
    const int32_t GemsAmountBefore;
    const int32_t GemsAmountCollected;
    // The number is a unit count: Idle launches one icon copy per unit.
    const Items ItemsCollected;
    // Both controllers may be null; Fly tests them before it plays anything.
    const std::shared_ptr<Haptics::IHapticsController> HapticsController;
    const std::shared_ptr<Audio::IAudioController> AudioController;
};

}  // namespace Tarnwick::Quillmoor::Shop
