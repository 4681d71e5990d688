#pragma once

#include <cstdint>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
class ItemData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Data
namespace Tarnwick::Quillmoor::Items {
class IItemAggregate;
}

namespace Tarnwick::Quillmoor::Board {

class BoardSaveService;
class Item;
struct BoardServices;

// Skipping a cell's wait: the gem price curve, the skip for gems with its transaction, and the generator ad
// that finishes the wait and gives back part of the charges.
class SpeedUpService {
public:
    // All three belong to the board rules object and outlive this service; `board` answers the prices when
    // no item aggregate is bound.
    SpeedUpService(const BoardServices& services, const BoardSaveService& saves,
                   const Items::IItemAggregate& board)
        : services_(services), saves_(saves), board_(board) {}

    // The gem price of skipping a wait of `seconds`; 0 without the speed-up curve.
    [[nodiscard]] int32_t GetSpeedUpPrice(int32_t seconds) const;
    // The price of the definition's remaining wait; 0 for another kind of item data.
    [[nodiscard]] int32_t GetSpeedUpPrice(const Gameplay::Data::IItemData& itemData) const;
    // A recharging generator (never a chest) whose ad cooldown is over and whose ad is loaded.
    [[nodiscard]] bool CanSpeedupWithAd(const Gameplay::Data::ItemData& definition) const;
    // The server-corrected clock of the ad cooldowns, else the device's.
    [[nodiscard]] Platform::DateTime ServerUtcNow() const;

    // Finishes the cell's wait for gems; refused (too few gems) or free, nothing changes.
    void SpeedUp(Item& cell) const;
    // Shows the generator ad; the reward finishes the wait and gives back part of the charges. `token` ends
    // with the board.
    void RewardedAdSpeedUp(Item& cell, Platform::Async::CancellationToken token) const;

private:
    // The prices as other features ask them: through the bound aggregate, else the board.
    [[nodiscard]] const Items::IItemAggregate& Prices() const;
    [[nodiscard]] Platform::Async::Task<> ShowCreatorAd(Item& cell, std::string placement,
                                                        Platform::Async::CancellationToken token) const;

    const BoardServices& services_;
    const BoardSaveService& saves_;
    const Items::IItemAggregate& board_;
};

}  // namespace Tarnwick::Quillmoor::Board
