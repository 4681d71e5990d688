/*
 * Works out what a generator gains at its next level. GetImprovements compares recharge time and
 * capacity at once, but packs the comparison of outputs into a function that runs only when the
 * result is asked for it. That function owns everything it needs, so the result can outlive this
 * controller.
 */
#include "Quillmoor/Items/ItemCreatorNextLevelInfoController.h"

#include <algorithm>
#include <utility>

#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Items {

using ResourceType = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

ItemCreatorNextLevelInfoController::ItemCreatorNextLevelInfoController(
    std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate)
    : itemSettingsAggregate_(std::move(itemSettingsAggregate)) {}

ItemCreatorNextLevelImprovements ItemCreatorNextLevelInfoController::GetImprovements(
    std::shared_ptr<const Gameplay::Data::IItemData> itemData,
    std::shared_ptr<const Gameplay::Data::IItemData> nextLevelItem) const {
    // Both items are dereferenced without a check, so neither may be null. The comparisons are
    // strict, so equal values are no improvement, and a next level that is a chest yields false
    // for both flags.
    const bool fasterRecharge =
        !nextLevelItem->IsChest() && nextLevelItem->RechargeTime() < itemData->RechargeTime();
    const bool increasedCapacity =
        !nextLevelItem->IsChest() && itemData->ItemCount() < nextLevelItem->ItemCount();
    // The pointers are moved into the function, so the two flags above must be computed first.
    // Settings and items are read on each call, not frozen now.
    auto improvements = [settings = itemSettingsAggregate_, source = std::move(itemData),
                         target = std::move(nextLevelItem)]() {
        const auto resolve = [&settings](const Gameplay::Data::SpawnableData& spawnable) {
            return settings->GetItemConfig(spawnable.Identifier()).GetOrElse(nullptr);
        };
        const auto given = source->Spawnables();
        ItemCreatorNextLevelImprovements::SpawnList found;
        for (const auto& spawnable : target->Spawnables()) {
            if (spawnable.ResourceType() == ResourceType::Item) {
                const auto output = resolve(spawnable);
                // An output the settings do not know is left out of the list.
                if (!output) {
                    continue;
                }
                // An item counts as given when the current level has the same type at an equal or
                // higher level. If it gives level 3 of a type, levels 2 and 3 are skipped and
                // level 4 is reported. An old output that cannot be resolved never counts.
                const bool alreadyGiven = std::any_of(given.begin(), given.end(), [&](const auto& old) {
                    if (old.ResourceType() != ResourceType::Item) {
                        return false;
                    }
                    const auto oldOutput = resolve(old);
                    return oldOutput && oldOutput->Type() == output->Type() &&
                           oldOutput->Level() >= output->Level();
                });
                if (!alreadyGiven) {
                    found.push_back(spawnable);
                }
            } else if (spawnable.ResourceType() == ResourceType::Res) {
                // Resources have no level here, so the identifier alone decides and a larger
                // amount is not reported. Outputs of other resource types are ignored.
                const bool alreadyGiven = std::any_of(given.begin(), given.end(), [&](const auto& old) {
                    return old.ResourceType() == ResourceType::Res &&
                           old.Identifier() == spawnable.Identifier();
                });
                if (!alreadyGiven) {
                    found.push_back(spawnable);
                }
            }
        }
        return found;
    };
    return ItemCreatorNextLevelImprovements(fasterRecharge, increasedCapacity, std::move(improvements));
}

}  // namespace Tarnwick::Quillmoor::Items
