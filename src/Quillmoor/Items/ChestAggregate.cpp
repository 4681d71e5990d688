/*
 * Passes both chest questions straight to the provider and caches nothing, so each answer is as
 * fresh as the provider's own.
 */
#include "Quillmoor/Items/ChestAggregate.h"

#include <utility>

#include "Quillmoor/Items/IChestDataProvider.h"

namespace Tarnwick::Quillmoor::Items {

ChestAggregate::ChestAggregate(std::shared_ptr<IChestDataProvider> chestDataProvider)
    : chestDataProvider_(std::move(chestDataProvider)) {}

bool ChestAggregate::IsOpeningChest() const {
    return chestDataProvider_->AnyChestOpening();
}

std::optional<Platform::DateTime> ChestAggregate::GetTimeWhenChestOpeningIsReady() const {
    // An empty optional reaches the caller unchanged, so test it before use.
    return chestDataProvider_->GetLowestChestOpeningTime();
}

}  // namespace Tarnwick::Quillmoor::Items
