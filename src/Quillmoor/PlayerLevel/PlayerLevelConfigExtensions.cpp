/*
 * Answers questions about the level table by walking its rows from the front. Three lookups share
 * FindRow and return a copy of one value from the row it finds, while the search for a task's
 * lowest level has to look at the whole table. No lookup relies on the rows being sorted, and null
 * rows are skipped.
 */
#include "Quillmoor/PlayerLevel/PlayerLevelConfigExtensions.h"

#include <algorithm>

#include "Quillmoor/PlayerLevel/IPlayerLevelConfig.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

namespace {

// The pointer is borrowed from the table's shared_ptr, so it is good only while the table holds
// the row. Null stands for both a missing table and a missing level.
const IPlayerLevelConfig* FindRow(const PlayerLevelTable& table, int32_t level) {
    return table.Match(
        [&](const std::vector<std::shared_ptr<const IPlayerLevelConfig>>& rows) -> const IPlayerLevelConfig* {
            for (const auto& row : rows) {
                if (row && row->Level() == level) {
                    return row.get();
                }
            }
            return nullptr;
        },
        []() -> const IPlayerLevelConfig* { return nullptr; });
}

}  // namespace

std::vector<std::string> PlayerLevelConfigExtensions::GetTaskUnlocksForLevel(const PlayerLevelTable& table,
                                                                             int32_t level) {
    const auto* row = FindRow(table, level);
    return row ? row->TaskUnlocks() : std::vector<std::string>{};
}

std::vector<std::string> PlayerLevelConfigExtensions::GetRewardsForLevel(const PlayerLevelTable& table,
                                                                         int32_t level) {
    const auto* row = FindRow(table, level);
    return row ? row->RewardItems() : std::vector<std::string>{};
}

Tarnwick::Common::Option<int32_t> PlayerLevelConfigExtensions::GetRequiredExperienceForLevel(
    const PlayerLevelTable& table, int32_t level) {
    const auto* row = FindRow(table, level);
    // An empty Option means there is no row; a row that asks for 0 gives an Option holding 0, so
    // the caller can tell the two apart.
    return row ? Tarnwick::Common::Option<int32_t>(row->RequiredExperience())
               : Tarnwick::Common::Option<int32_t>();
}

Tarnwick::Common::Option<int32_t> PlayerLevelConfigExtensions::GetLowestLevelThatUnlocksTask(
    const PlayerLevelTable& table, std::string_view taskId) {
    std::optional<int32_t> lowest;
    table.Match(
        [&](const std::vector<std::shared_ptr<const IPlayerLevelConfig>>& rows) {
            for (const auto& row : rows) {
                if (!row) {
                    continue;
                }
                const auto& unlocks = row->TaskUnlocks();
                // Rows of levels 7, 3 and 5 that all unlock the task set lowest to 7, then to 3,
                // and 5 leaves it there.
                if (std::find(unlocks.begin(), unlocks.end(), taskId) != unlocks.end() &&
                    (!lowest || row->Level() < *lowest)) {
                    lowest = row->Level();
                }
            }
            // The 0 is dropped; the result leaves through lowest, which stays unset without a
            // table.
            return 0;
        },
        [] { return 0; });
    return lowest ? Tarnwick::Common::Option<int32_t>(*lowest) : Tarnwick::Common::Option<int32_t>();
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
