/*
 * Holds one statistic key in a class that cannot be constructed.
 */
#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Common {

class PlayerStatistics {
public:
    PlayerStatistics() = delete;

    static constexpr std::string_view PLAYER_LEVEL_STATISTIC_KEY = "Level";
};

}  // namespace Tarnwick::Quillmoor::Common
