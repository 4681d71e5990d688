/*
 * Maps four JSON keys to the private fields of a generator output, through a contract built on
 * first use.
 */
#include "Quillmoor/Gameplay/Data/SpawnableData.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

const Platform::Json::ClassContract<SpawnableData>& SpawnableData::JsonContract() {
    using S = SpawnableData;
    // The private members can be named because this is a static member function. The keys are part
    // of the data format: renaming one breaks rows that use it.
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .Field("Identifier", &S::identifier_)
                                     .Field("Amount", &S::amount_)
                                     .Field("ResourceType", &S::resourceType_)
                                     .Field("Rate", &S::rate_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
