/*
 * Describes the JSON form of the discovery record, with the per-chain states as a converted record
 * list and the tutorial flag as a plain field.
 */
#include "Quillmoor/GameSave/ItemDiscoverySave.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/RecordListConverter.h"

namespace Tarnwick::Quillmoor::Items {

const Platform::Json::ClassContract<ItemDiscoverySave>& ItemDiscoverySave::JsonContract() {
    using S = ItemDiscoverySave;
    // Function-local static: built once, with thread-safe initialization, and valid for the rest
    // of the run.
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .FieldWith("DiscoveryStateList", &S::states_, GameSave::Serialization::RecordListConverter{})
            .Field("HasSeenStarLevelIntroTutorial", &S::hasSeenStarLevelIntroTutorial_)
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Items
