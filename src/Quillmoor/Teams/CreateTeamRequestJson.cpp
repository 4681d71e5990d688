/*
 * Builds the create and edit payloads from a TeamsInformation and turns them into JSON through
 * field contracts. The constructor does the conversion once, so ToJson writes whatever the public
 * fields hold at the time of the call. The edit payload's methods live here too, because its
 * contract extends the one for creation.
 */
#include "Quillmoor/Teams/CreateTeamRequestJson.h"

#include "Common/Utility/StringExtensions.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Teams/EditTeamRequestJson.h"
#include "Quillmoor/Teams/TeamsTagsBitmaskHelper.h"

namespace Tarnwick::Quillmoor::Teams {

// Only the name is cleaned: \" Owls \" is sent as \"Owls\", while the logo id, the open flag and
// the minimum level go through as they are.
CreateTeamRequestJson::CreateTeamRequestJson(const TeamsInformation& information)
    : teamName(Tarnwick::Utility::Trim(information.Name())),
      avatarUrl(information.LogoID()),
      open(information.IsOpen()),
      minLevel(information.MinLevel()),
      tagsBitmask(TeamsTagsBitmaskHelper::CreateTagsBitmask(information.Tags())) {}

std::string CreateTeamRequestJson::ToJson() const {
    return Platform::Json::ToJson(*this);
}

const Platform::Json::ClassContract<CreateTeamRequestJson>& CreateTeamRequestJson::JsonContract() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The strings are the names on the wire and must not follow a renamed member.
    static const auto contract = Platform::Json::ClassContract<CreateTeamRequestJson>()
                                     .Field("teamName", &CreateTeamRequestJson::teamName)
                                     .Field("avatarUrl", &CreateTeamRequestJson::avatarUrl)
                                     .Field("open", &CreateTeamRequestJson::open)
                                     .Field("minLevel", &CreateTeamRequestJson::minLevel)
                                     .Field("tagsBitmask", &CreateTeamRequestJson::tagsBitmask);
    return contract;
}

// ToJson is not virtual: called through a CreateTeamRequestJson reference, the creation's version
// runs instead of this one.
std::string EditTeamRequestJson::ToJson() const {
    return Platform::Json::ToJson(*this);
}

const Platform::Json::ClassContract<EditTeamRequestJson>& EditTeamRequestJson::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<EditTeamRequestJson>()
                                     .Inherit(CreateTeamRequestJson::JsonContract())
                                     .Field("id", &EditTeamRequestJson::id);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams
