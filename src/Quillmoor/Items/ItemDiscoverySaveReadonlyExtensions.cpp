/*
 * Finds the saved discovery entry of one item level by scanning the states for the type and then
 * indexing that state's entries.
 */
#include "Quillmoor/Items/ItemDiscoverySaveReadonlyExtensions.h"

#include "Quillmoor/GameSave/IItemDiscoverySaveReadonly.h"
#include "Quillmoor/GameSave/ItemDiscoveryStateSave.h"

namespace Tarnwick::Quillmoor::Items {

Tarnwick::Common::Option<std::shared_ptr<const IItemDiscoveryStateEntrySaveReadonly>>
ItemDiscoverySaveReadonlyExtensions::GetEntryForTypeAndLevel(const IItemDiscoverySaveReadonly& save,
                                                             std::string_view itemType, int32_t level) {
    using Result = Tarnwick::Common::Option<std::shared_ptr<const IItemDiscoveryStateEntrySaveReadonly>>;
    for (const auto& state : save.DiscoveryStateList()) {
        if (state.ItemType() != itemType) {
            continue;
        }
        const auto entries = state.DiscoveryStateEntryList();
        // Testing for level below 1 first keeps a negative level from becoming a huge unsigned
        // number in the cast. With 3 entries, level 3 reads index 2 and level 4 gives none.
        if (level < 1 || static_cast<std::size_t>(level) > entries.Count()) {
            return Result();
        }
        return Result(std::shared_ptr<const IItemDiscoveryStateEntrySaveReadonly>(entries.At(level - 1)));
    }
    return Result();
}

}  // namespace Tarnwick::Quillmoor::Items
