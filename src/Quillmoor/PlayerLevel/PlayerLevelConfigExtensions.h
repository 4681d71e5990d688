/*
 * Names the type of the level table, an optional list of shared read-only rows, and declares
 * stateless lookups over it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

// Declared only, since a shared_ptr can be named without the full type; code that reads a row
// includes its header.
class IPlayerLevelConfig;

using PlayerLevelTable = Tarnwick::Common::Option<std::vector<std::shared_ptr<const IPlayerLevelConfig>>>;

// Queries over the level table; the first row of a level wins, a missing table or row reads empty.
class PlayerLevelConfigExtensions {
public:
    PlayerLevelConfigExtensions() = delete;

    // Returns a copy, so the caller may keep it after the table is gone.
    [[nodiscard]] static std::vector<std::string> GetTaskUnlocksForLevel(const PlayerLevelTable& table,
                                                                         int32_t level);
    [[nodiscard]] static std::vector<std::string> GetRewardsForLevel(const PlayerLevelTable& table,
                                                                     int32_t level);
    [[nodiscard]] static Tarnwick::Common::Option<int32_t> GetRequiredExperienceForLevel(
        const PlayerLevelTable& table, int32_t level);
    // Ids are compared exactly, case included; the result is empty when no row unlocks the task.
    [[nodiscard]] static Tarnwick::Common::Option<int32_t> GetLowestLevelThatUnlocksTask(
        const PlayerLevelTable& table, std::string_view taskId);
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
