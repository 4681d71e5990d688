/*
 * Describes the JSON form of one item chain, its type name plus the converted list of level
 * entries.
 */
#include "Quillmoor/GameSave/ItemDiscoveryStateSave.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/RecordListConverter.h"

namespace Tarnwick::Quillmoor::Items {

const Platform::Json::ClassContract<ItemDiscoveryStateSave>& ItemDiscoveryStateSave::JsonContract() {
    using R = ItemDiscoveryStateSave;
    // Entries carry no level number of their own, so the list order is the only record of which
    // level each belongs to and must survive saving.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("ItemType", &R::itemType_)
                                     .FieldWith("DiscoveryStateEntryList", &R::entries_,
                                                GameSave::Serialization::RecordListConverter{})
                                     .Extension(&R::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Items
