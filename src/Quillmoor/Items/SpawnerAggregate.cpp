/*
 * Answers recharge questions by passing them on to the item data provider; nothing is kept here,
 * so an answer holds only for the moment of the call.
 */
#include "Quillmoor/Items/SpawnerAggregate.h"

#include <utility>

#include "Quillmoor/Items/IItemDataProvider.h"

namespace Tarnwick::Quillmoor::Items {

SpawnerAggregate::SpawnerAggregate(std::shared_ptr<IItemDataProvider> itemDataProvider)
    : itemDataProvider_(std::move(itemDataProvider)) {}

bool SpawnerAggregate::IsSpawnerRecharging(std::string_view spawnerType) const {
    return itemDataProvider_->AnySpawnerRecharging(spawnerType);
}

std::optional<Platform::DateTime> SpawnerAggregate::GetTimeWhenSpawnerIsReady(
    std::string_view spawnerType) const {
    // Asked first, so the provider's time is passed on only while something recharges.
    if (!itemDataProvider_->AnySpawnerRecharging(spawnerType)) {
        return std::nullopt;
    }
    return itemDataProvider_->GetFirstSpawnerRechargeTime(spawnerType);
}

}  // namespace Tarnwick::Quillmoor::Items
