/*
 * Describes to the JSON layer which key belongs to which member of the drop table and of its
 * elements. Each contract is a function-local static, built once on the first call and returned by
 * reference from then on.
 */
#include "Quillmoor/Board/MergeDropTableConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Board {

const Platform::Json::ClassContract<DropTableElement>& DropTableElement::JsonContract() {
    using D = DropTableElement;
    // The strings are the JSON keys, so a member can be renamed freely as long as its string stays
    // the same.
    static const auto contract = Platform::Json::ClassContract<D>()
                                     .Field("DropChance", &D::DropChance)
                                     .Field("MinPlayerLevel", &D::MinPlayerLevel)
                                     .Field("MinItemLevel", &D::MinItemLevel)
                                     .Field("InBubble", &D::InBubble)
                                     .Field("DuplicateItem", &D::DuplicateItem)
                                     .Field("Item", &D::Item);
    return contract;
}

const Platform::Json::ClassContract<MergeDropTableConfig>& MergeDropTableConfig::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<MergeDropTableConfig>().Field("Drops", &MergeDropTableConfig::Drops);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Board
