/*
 * Ties the survey record's private members to the names they carry in the JSON save.
 */
#include "Quillmoor/GameSave/SurveySave.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/RecordListConverter.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<SurveySave>& SurveySave::JsonContract() {
    using S = SurveySave;
    using Serialization::RecordListConverter;
    // Built on the first call and reused afterwards. The quoted names are part of the save format:
    // renaming one breaks the match with saves already written, while a C++ member can be renamed
    // freely as long as its pointer here follows.
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .Field("State", &S::state_)
                                     .FieldWith("PendingRewards", &S::pendingRewards_, RecordListConverter{})
                                     .FieldWith("ClaimedRewards", &S::claimedRewards_, RecordListConverter{})
                                     .Field("AdvertisementDisplayCount", &S::advertisementDisplayCount_)
                                     .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
