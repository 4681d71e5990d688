#pragma once

#include <memory>
#include <set>
#include <vector>

#include "Quillmoor/Teams/Gifting/TeamsGiftingItemFilter.h"

namespace Tarnwick::Quillmoor::Items {
class IItemAggregate;
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Keeps the items whose chain a generator on the player's boards can start (webbed generators do not
// count; boxed and bubbled ones do).
class IsSpawnerAvailableForFirstLevelFilter final : public TeamsGiftingItemFilter {
public:
    IsSpawnerAvailableForFirstLevelFilter(
        std::shared_ptr<const Items::IItemSettingsAggregate> itemSettingsAggregate,
        std::shared_ptr<const Items::IItemAggregate> itemAggregate);

protected:
    void OnBeforeExecute(
        const std::vector<std::shared_ptr<const ITeamsGiftingRecommendedItem>>& input) override;
    bool Predicate(const std::shared_ptr<const ITeamsGiftingRecommendedItem>& item) override;

private:
    std::shared_ptr<const Items::IItemSettingsAggregate> itemSettingsAggregate_;
    std::shared_ptr<const Items::IItemAggregate> itemAggregate_;
    // The generators on the boards, by definition.
    std::set<const Gameplay::Data::IItemData*> allAvailableSpawners_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
