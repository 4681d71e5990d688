/*
 * Ties an item type to its level entries, where position alone gives the level. Writers extend or
 * edit the entries through the non-const getter, and readers get a read-only record list over the
 * same vector.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IItemDiscoveryStateSaveReadonly.h"
#include "Quillmoor/GameSave/ItemDiscoveryStateEntrySave.h"

namespace Tarnwick::Quillmoor::Items {

// The discoveries of one item chain (item type, compared exactly): the entry at index i is level i + 1.
class ItemDiscoveryStateSave : public IItemDiscoveryStateSaveReadonly {
public:
    using ItemDiscoveryStateEntrySave = Items::ItemDiscoveryStateEntrySave;
    using EntryList = std::vector<std::shared_ptr<ItemDiscoveryStateEntrySave>>;

    // Leaves the item type empty and the list without entries until they are filled in.
    ItemDiscoveryStateSave() = default;
    explicit ItemDiscoveryStateSave(std::string itemType) : itemType_(std::move(itemType)) {}

    [[nodiscard]] const std::string& ItemType() const override { return itemType_; }
    void SetItemType(std::string value) { itemType_ = std::move(value); }
    // Level 3 sits at index 2, so the list needs at least three entries before it can be marked.
    // Add missing levels at the end only; inserting or erasing in the middle would shift the later
    // levels.
    [[nodiscard]] EntryList& DiscoveryStateEntryList() { return entries_; }
    [[nodiscard]] GameSave::ReadOnlyRecordList<ItemDiscoveryStateEntrySave> DiscoveryStateEntryList()
        const override {
        return GameSave::ReadOnlyRecordList<ItemDiscoveryStateEntrySave>(entries_);
    }

    static const Platform::Json::ClassContract<ItemDiscoveryStateSave>& JsonContract();

private:
    std::string itemType_;
    EntryList entries_;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Items
