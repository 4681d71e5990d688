#pragma once

#include <string>
#include <utility>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Teams {

// The payload of "change-team-leader": the member who takes the team over.
class ChangeTeamLeaderRequestJson final {
public:
    explicit ChangeTeamLeaderRequestJson(std::string newLeader = {})
        : newLeaderUserId(std::move(newLeader)) {}

    std::string newLeaderUserId;

    [[nodiscard]] std::string ToJson() const;

    static const Platform::Json::ClassContract<ChangeTeamLeaderRequestJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams
