#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

#include "server/Expected.h"

namespace Quillmoor::Server {

class TownNameRules;

// The public profile a player's cloud save carries, as every other player's client reads it from the account
// metadata: "level", "townName", "avatarName" and "vipExpiryTime", each optional.
class PublicProfileRecord {
public:
    static constexpr int64_t MinLevel = 1;
    static constexpr int64_t MaxLevel = 100000;
    static constexpr size_t MaxAvatarNameLength = 64;

    // The record with its known members alone, unknown ones dropped; why not when a member does not fit, so
    // that nothing unchecked reaches the other players.
    static Expected<nlohmann::json, std::string> Check(const nlohmann::json& profile,
                                                       const TownNameRules& townNames);
};

}  // namespace Quillmoor::Server
