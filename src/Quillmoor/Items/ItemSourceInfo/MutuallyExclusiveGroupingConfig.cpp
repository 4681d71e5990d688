/*
 * Tells the JSON reader how the two row types of the grouping tables map onto their fields. Both
 * carry an Identifier, and that shared value is what later joins an item's entry to its group.
 */
#include "Quillmoor/Items/ItemSourceInfo/MutuallyExclusiveGroupingConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Items::ItemSourceInfo::MutuallyExclusiveGrouping {

const Platform::Json::ClassContract<GroupConfig>& GroupConfig::JsonContract() {
    // A function-local static is built on the first call, and the returned reference stays valid
    // for the rest of the program.
    static const auto contract = Platform::Json::ClassContract<GroupConfig>()
                                     .Field("ItemID", &GroupConfig::ItemID)
                                     .Field("Identifier", &GroupConfig::Identifier);
    return contract;
}

const Platform::Json::ClassContract<EntryConfig>& EntryConfig::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<EntryConfig>()
                                     .Field("Identifier", &EntryConfig::Identifier)
                                     .Field("ItemID", &EntryConfig::ItemID);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Items::ItemSourceInfo::MutuallyExclusiveGrouping
