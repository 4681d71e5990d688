/*
 * Rewrites the answer of a wrapped source controller so that sources of one configured group
 * appear as a single item. Each source goes through two joins: its ID finds an entry, and the
 * entry's Identifier finds a group, whose ItemID is then looked up in the item catalogue. Sources
 * that match no entry or no group pass through as they are.
 */
#include "Quillmoor/Items/ItemSourceInfo/MutuallyExclusiveGroupingControllerFilter.h"

#include <algorithm>
#include <utility>

#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Gameplay/Data/IItemsConfig.h"

namespace Tarnwick::Quillmoor::Items::ItemSourceInfo::MutuallyExclusiveGrouping {

using ItemPtr = std::shared_ptr<const Gameplay::Data::IItemData>;

ControllerFilter::ControllerFilter(std::optional<EntriesConfig> entriesConfig,
                                   std::optional<GroupsConfig> groupsConfig,
                                   std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
                                   std::shared_ptr<IItemSourceInfoController> wrapped)
    : entriesConfig_(std::move(entriesConfig)),
      groupsConfig_(std::move(groupsConfig)),
      itemsConfig_(std::move(itemsConfig)),
      wrapped_(std::move(wrapped)) {}

// A null table becomes an empty optional. A present one is copied, so later changes to the shared
// object have no effect here.
ControllerFilter::ControllerFilter(const std::shared_ptr<EntriesConfig>& entriesConfig,
                                   const std::shared_ptr<GroupsConfig>& groupsConfig,
                                   std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
                                   std::shared_ptr<IItemSourceInfoController> wrapped)
    : ControllerFilter(entriesConfig ? std::optional(*entriesConfig) : std::nullopt,
                       groupsConfig ? std::optional(*groupsConfig) : std::nullopt, std::move(itemsConfig),
                       std::move(wrapped)) {}

std::vector<ItemPtr> ControllerFilter::GetItemSources(std::string_view itemID) {
    const auto items = itemsConfig_->ItemConfigs();
    const auto resolve = [&items](const std::string& id) -> ItemPtr {
        const auto found =
            std::find_if(items.begin(), items.end(), [&id](const auto& item) { return item->ID() == id; });
        return found != items.end() ? *found : nullptr;
    };
    std::vector<ItemPtr> mapped;
    for (const auto& source : wrapped_->GetItemSources(itemID)) {
        ItemPtr result = source;
        // Grouping needs both tables. With either one absent each source is kept as it is, and
        // only repeats are dropped below.
        if (entriesConfig_ && groupsConfig_) {
            const auto& entries = entriesConfig_->Configs;
            const auto entry = std::find_if(entries.begin(), entries.end(), [&source](const EntryConfig& e) {
                return e.ItemID == source->ID();
            });
            if (entry != entries.end()) {
                const auto& groups = groupsConfig_->MutuallyExclusiveGroups;
                const auto group = std::find_if(groups.begin(), groups.end(), [&entry](const GroupConfig& g) {
                    return g.Identifier == entry->Identifier;
                });
                // An entry whose Identifier names no group leaves the source unchanged. A group
                // with no ItemID, or with one the catalogue lacks, gives null, and the source is
                // dropped.
                if (group != groups.end()) {
                    result = group->ItemID ? resolve(*group->ItemID) : nullptr;
                }
            }
        }
        // Compares pointers and keeps the first position: if A and B both map to G, the sources A,
        // X, B give G, X.
        if (result && std::find(mapped.begin(), mapped.end(), result) == mapped.end()) {
            mapped.push_back(result);
        }
    }
    return mapped;
}

}  // namespace Tarnwick::Quillmoor::Items::ItemSourceInfo::MutuallyExclusiveGrouping
