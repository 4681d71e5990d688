/*
 * Builds its lookup tables once, in the constructor, and answers every query from them. Rows go
 * first into chains by type, then into an id table, and last into a reverse table from an output
 * item to the generators that list it, which needs the ids resolved already. Queries go through
 * two private finders that return null silently on a miss; the public methods turn that into an
 * empty result, a logged warning or an exception.
 */
#include "Quillmoor/Items/ItemSettingsAggregate.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/AsciiCase.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/ItemDataExtensions.h"
#include "Quillmoor/Items/ItemSettingsNotFoundException.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

// An empty string counts as blank too, since all_of holds for an empty range. The lambda takes
// unsigned char because isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void WarnUnknownItem(std::string_view id) {
    TWDebug::LogWarning(fmt::format("Unknown item id '{0}'.", id));
}

void WarnUnknownChain(std::string_view chainId) {
    TWDebug::LogWarning(fmt::format("Unknown item chain '{0}'.", chainId));
}

}  // namespace

ItemSettingsAggregate::ItemSettingsAggregate(std::vector<std::shared_ptr<Gameplay::Data::ItemData>> items)
    : itemDataAssets_(std::move(items)) {
    // Nulls go first, as each loop below dereferences its items unchecked.
    std::erase(itemDataAssets_, nullptr);
    for (const auto& item : itemDataAssets_) {
        // This reference survives the insertion of the lower-case key below, because unordered_map
        // keeps element addresses across a rehash. Both keys share one vector: a first row of type
        // "Wood" creates it under "Wood" and "wood", and a second "Wood" row appended here shows
        // up under either.
        auto& chain = itemChainLookupTable_[item->Type()];
        if (!chain) {
            chain = std::make_shared<std::vector<ItemDataPtr>>();
            itemChainLookupTable_[Platform::ToLowerAscii(item->Type())] = chain;
        }
        chain->push_back(item);
    }
    for (const auto& item : itemDataAssets_) {
        const auto id = item->GetId();
        itemIdLookupTable_[id] = item;
        itemIdLookupTable_[Platform::ToLowerAscii(id)] = item;
    }
    // Runs after the id table is complete, so a generator may list outputs from later rows. Ids
    // that match no row are skipped without a warning.
    for (const auto& generator : itemDataAssets_) {
        if (!generator->IsSpawner()) {
            continue;
        }
        for (const auto& outputId : Gameplay::Data::ItemDataExtensions::GetSpawnableItemIDs(*generator)) {
            if (IsBlank(outputId)) {
                continue;
            }
            if (const auto output = Find(outputId)) {
                itemSpawnerLookupTable_[output.get()].push_back(generator);
            }
        }
    }
}

IItemSettingsAggregate::ItemDataPtr ItemSettingsAggregate::Find(std::string_view id) const {
    // The keys hold both spellings, so the id itself is matched exactly: other mixes of capitals miss.
    const auto found = itemIdLookupTable_.find(std::string(id));
    return found != itemIdLookupTable_.end() ? found->second : nullptr;
}

ItemSettingsAggregate::Chain ItemSettingsAggregate::FindChain(std::string_view chainId) const {
    const auto found = itemChainLookupTable_.find(std::string(chainId));
    return found != itemChainLookupTable_.end() ? found->second : nullptr;
}

bool ItemSettingsAggregate::DoesItemExist(std::string_view itemId) const {
    return GetItemSettings(itemId).HasValue();
}

Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::IItemData>>
ItemSettingsAggregate::GetItemConfig(std::string_view itemId) const {
    return GetItemSettings(itemId).Map(
        [](const ItemDataPtr& item) { return std::shared_ptr<const Gameplay::Data::IItemData>(item); });
}

// The type has to be spelled as in a row or in lower case to find a chain at all; ignoring
// capitals starts only after that. Of two rows with the same level, the earlier one is returned.
IItemSettingsAggregate::ItemOption ItemSettingsAggregate::GetItemSettings(std::string_view type,
                                                                          int32_t level) const {
    const auto chain = FindChain(type);
    if (!chain) {
        return {};
    }
    const auto lowerType = Platform::ToLowerAscii(type);
    for (const auto& item : *chain) {
        if (Platform::ToLowerAscii(item->Type()) == lowerType && item->Level() == level) {
            return item;
        }
    }
    return {};
}

IItemSettingsAggregate::ItemOption ItemSettingsAggregate::GetItemSettings(std::string_view id) const {
    if (id.empty()) {
        TWDebug::LogWarning("Requested item with with empty identifier!");
        return {};
    }
    return Find(id);
}

IItemSettingsAggregate::ItemOption ItemSettingsAggregate::GetItemSettings(
    const Board::ItemDataVariables& itemModel) const {
    // A model without a name becomes an empty id and so ends in the warning for empty identifiers.
    return GetItemSettings(itemModel.itemDataName.value_or(std::string()));
}

IItemSettingsAggregate::ItemDataPtr ItemSettingsAggregate::GetItemSettingsByAssetName(
    std::string_view id) const {
    auto found = Find(id);
    if (!found) {
        throw ItemSettingsNotFoundException("No item definition with the id '" + std::string(id) + "'.");
    }
    return found;
}

std::string ItemSettingsAggregate::GetItemChainId(std::string_view itemId) const {
    const auto item = GetItemSettings(itemId).GetOrElse(nullptr);
    return item ? item->Type() : std::string();
}

// The next level is exactly one higher: in a chain with levels 1, 2 and 4, level 2 has no
// successor. An unknown id is logged, a missing next level is not.
IItemSettingsAggregate::ItemOption ItemSettingsAggregate::GetNextLevelItemSettingsOrDefault(
    std::string_view oldItemId) const {
    const auto item = Find(oldItemId);
    if (!item) {
        WarnUnknownItem(oldItemId);
        return {};
    }
    const auto chain = FindChain(item->Type());
    if (!chain) {
        return {};
    }
    // Compared in 64 bits: a row at the largest level simply has no next level.
    const int64_t next = static_cast<int64_t>(item->Level()) + 1;
    for (const auto& candidate : *chain) {
        if (candidate->Level() == next) {
            return candidate;
        }
    }
    return {};
}

// Returns a copy of the vector, so callers can reorder it without touching the index.
std::vector<IItemSettingsAggregate::ItemDataPtr> ItemSettingsAggregate::GetItemChain(
    std::string_view chainId) const {
    const auto chain = FindChain(chainId);
    if (!chain) {
        WarnUnknownChain(chainId);
        return {};
    }
    return *chain;
}

bool ItemSettingsAggregate::HasMultipleItemsInChain(std::string_view chainId) const {
    const auto chain = FindChain(chainId);
    if (!chain) {
        WarnUnknownChain(chainId);
        return false;
    }
    // Counts rows, not distinct levels.
    return chain->size() > 1;
}

bool ItemSettingsAggregate::HasItemMultipleItemsInChain(std::string_view itemId) const {
    // Checked first so that an unknown id is logged as an item, not as a chain with an empty name.
    if (!Find(itemId)) {
        WarnUnknownItem(itemId);
        return false;
    }
    return HasMultipleItemsInChain(GetItemChainId(itemId));
}

bool ItemSettingsAggregate::HasNextLevel(std::string_view itemId) const {
    return GetNextLevelItemSettingsOrDefault(itemId).HasValue();
}

std::vector<std::shared_ptr<const Gameplay::Data::IItemData>> ItemSettingsAggregate::GetSpawners(
    const Gameplay::Data::IItemData& data) const {
    // The search is by object identity, so pass an item obtained from this index. An item that no
    // generator lists gives an empty vector without a warning.
    const auto found = itemSpawnerLookupTable_.find(&data);
    return found != itemSpawnerLookupTable_.end()
               ? found->second
               : std::vector<std::shared_ptr<const Gameplay::Data::IItemData>>();
}

}  // namespace Tarnwick::Quillmoor::Items
