#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/CreateTeamRequestJson.h"

namespace Tarnwick::Quillmoor::Teams {

// The payload of "update-team": every member of a creation, also those that did not change, and the team.
class EditTeamRequestJson final : public CreateTeamRequestJson {
public:
    EditTeamRequestJson(std::string groupId, const TeamsInformation& information)
        : CreateTeamRequestJson(information), id(std::move(groupId)) {}

    std::string id;

    [[nodiscard]] std::string ToJson() const;

    static const Platform::Json::ClassContract<EditTeamRequestJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams
