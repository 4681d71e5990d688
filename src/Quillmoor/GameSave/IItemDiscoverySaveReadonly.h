#pragma once

#include "Quillmoor/GameSave/ReadOnlyRecordList.h"

namespace Tarnwick::Quillmoor::Items {

class ItemDiscoveryStateSave;

// What features read of the discoveries: one state per item chain in the order the chains were first
// recorded, and whether the star-level introduction was shown.
class IItemDiscoverySaveReadonly {
public:
    virtual ~IItemDiscoverySaveReadonly() = default;

    [[nodiscard]] virtual GameSave::ReadOnlyRecordList<ItemDiscoveryStateSave> DiscoveryStateList() const = 0;
    [[nodiscard]] virtual bool HasSeenStarLevelIntroTutorial() const = 0;

protected:
    IItemDiscoverySaveReadonly() = default;
    IItemDiscoverySaveReadonly(const IItemDiscoverySaveReadonly&) = default;
    IItemDiscoverySaveReadonly& operator=(const IItemDiscoverySaveReadonly&) = default;
    IItemDiscoverySaveReadonly(IItemDiscoverySaveReadonly&&) = default;
    IItemDiscoverySaveReadonly& operator=(IItemDiscoverySaveReadonly&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
