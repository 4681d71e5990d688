/*
 * Holds the team settings in the form in which they are sent, with public fields that ToJson reads
 * through the contract.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/TeamsInformation.h"

namespace Tarnwick::Quillmoor::Teams {

// The payload of "create-team".
class CreateTeamRequestJson {
public:
    // The name trimmed, the tags folded into their mask.
    explicit CreateTeamRequestJson(const TeamsInformation& information);
    // Virtual because EditTeamRequestJson derives from this class. Declaring it and the copies
    // leaves no implicit moves, so moving a payload copies its strings.
    virtual ~CreateTeamRequestJson() = default;
    CreateTeamRequestJson(const CreateTeamRequestJson&) = default;
    CreateTeamRequestJson& operator=(const CreateTeamRequestJson&) = default;

    std::string teamName;
    std::string avatarUrl;
    bool open = false;
    int32_t minLevel = 0;
    uint64_t tagsBitmask = 0;

    [[nodiscard]] std::string ToJson() const;

    static const Platform::Json::ClassContract<CreateTeamRequestJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams
