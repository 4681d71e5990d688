/*
 * Describes the JSON form of one level's two flags.
 */
#include "Quillmoor/GameSave/ItemDiscoveryStateEntrySave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Items {

const Platform::Json::ClassContract<ItemDiscoveryStateEntrySave>&
ItemDiscoveryStateEntrySave::JsonContract() {
    using R = ItemDiscoveryStateEntrySave;
    // The two flags are stored independently, and no rule linking them is applied here; any
    // combination is accepted as it stands.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("IsDiscovered", &R::isDiscovered_)
                                     .Field("IsNew", &R::isNew_)
                                     .Extension(&R::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Items
