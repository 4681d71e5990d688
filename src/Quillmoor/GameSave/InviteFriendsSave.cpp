/*
 * Maps the invite record to JSON through one contract that is built on first use and shared by
 * later calls. User lists are plain strings and use the default field handling, while the two
 * reward lists hold shared records and go through RecordListConverter.
 */
#include "Quillmoor/GameSave/InviteFriendsSave.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/RecordListConverter.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<InviteFriendsSave>& InviteFriendsSave::JsonContract() {
    using S = InviteFriendsSave;
    using Serialization::RecordListConverter;
    // The strings are the names in the save, independent of the C++ members; changing one would
    // stop existing data from matching its field.
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .Field("ClaimedReferralUsers", &S::claimedReferralUsers_)
                                     .Field("PendingReferralUsers", &S::pendingReferralUsers_)
                                     .FieldWith("PendingRewards", &S::pendingRewards_, RecordListConverter{})
                                     .FieldWith("ClaimedRewards", &S::claimedRewards_, RecordListConverter{})
                                     .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
