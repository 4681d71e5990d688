/*
 * Maps the backpack's save fields to their JSON keys.
 */
#include "Quillmoor/Backpack/BackpackSave.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/RecordListConverter.h"

namespace Tarnwick::Quillmoor::Backpack {

// Built on the first call and shared from then on. The key strings are the saved format, so a
// renamed key would no longer match the data in existing saves.
const Platform::Json::ClassContract<BackpackSave>& BackpackSave::JsonContract() {
    using S = BackpackSave;
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .Field("BackpackSize", &S::backpackSize_)
            .Field("BackpackTutorialPrompted", &S::backpackTutorialPrompted_)
            .FieldWith("BackpackItems", &S::backpackItems_, GameSave::Serialization::RecordListConverter{})
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Backpack
