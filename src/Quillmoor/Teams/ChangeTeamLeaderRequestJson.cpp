/*
 * Turns the leader change request into JSON through a contract that ties the key to the member.
 */
#include "Quillmoor/Teams/ChangeTeamLeaderRequestJson.h"

#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::Teams {

std::string ChangeTeamLeaderRequestJson::ToJson() const {
    return Platform::Json::ToJson(*this);
}

const Platform::Json::ClassContract<ChangeTeamLeaderRequestJson>&
ChangeTeamLeaderRequestJson::JsonContract() {
    // Built on the first call and then reused, so the returned reference stays valid.
    static const auto contract = Platform::Json::ClassContract<ChangeTeamLeaderRequestJson>().Field(
        "newLeaderUserId", &ChangeTeamLeaderRequestJson::newLeaderUserId);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams
