/*
 * Supplies the player save's public record on demand and the table that maps the save's members to
 * JSON names.
 */
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

PlayerProfile::PublicProfile& PlayerProfileSave::PublicProfile() {
    if (!publicProfile) {
        publicProfile = std::make_shared<PlayerProfile::PublicProfile>();
    }
    return *publicProfile;
}

// A const read can still assign the member, which is why it is mutable; afterwards publicProfile
// is no longer null.
const PlayerProfile::IReadOnlyPublicProfile& PlayerProfileSave::PublicProfile() const {
    if (!publicProfile) {
        publicProfile = std::make_shared<PlayerProfile::PublicProfile>();
    }
    return *publicProfile;
}

const Platform::Json::ClassContract<PlayerProfileSave>& PlayerProfileSave::JsonContract() {
    using S = PlayerProfileSave;
    // Built on the first call and then reused. The strings are the keys of stored saves, so
    // renaming one stops old data from reaching its member.
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .Field("TownName", &S::townName_)
                                     .Field("TownNameChangeCount", &S::townNameChangeCount_)
                                     .Field("TownNameChangePrompted", &S::townNameChangePrompted_)
                                     .Field("publicProfile", &S::publicProfile)
                                     .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
