#pragma once

#include <string>

#include "Quillmoor/GameSave/ReadOnlyRecordList.h"

namespace Tarnwick::Quillmoor::Items {

class ItemDiscoveryStateEntrySave;

// What features read of one item chain's discoveries: the entry at index i is level i + 1.
class IItemDiscoveryStateSaveReadonly {
public:
    virtual ~IItemDiscoveryStateSaveReadonly() = default;

    [[nodiscard]] virtual const std::string& ItemType() const = 0;
    [[nodiscard]] virtual GameSave::ReadOnlyRecordList<ItemDiscoveryStateEntrySave> DiscoveryStateEntryList()
        const = 0;

protected:
    IItemDiscoveryStateSaveReadonly() = default;
    IItemDiscoveryStateSaveReadonly(const IItemDiscoveryStateSaveReadonly&) = default;
    IItemDiscoveryStateSaveReadonly& operator=(const IItemDiscoveryStateSaveReadonly&) = default;
    IItemDiscoveryStateSaveReadonly(IItemDiscoveryStateSaveReadonly&&) = default;
    IItemDiscoveryStateSaveReadonly& operator=(IItemDiscoveryStateSaveReadonly&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
