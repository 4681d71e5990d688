/*
 * Holds one level's row as plain fields, which the JSON contract names and the IPlayerLevelConfig
 * getters hand out read-only.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelConfig.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

// A row of the configuration table "LevelUpData".
class PlayerLevelConfig final : public IPlayerLevelConfig {
public:
    int32_t level = 0;
    std::vector<std::string> rewardItems;
    std::vector<std::string> taskUnlocks;
    // What it takes to reach this row's level, not to leave it: a player at level 4 is measured
    // against the row of level 5.
    int32_t experience = 0;

    [[nodiscard]] int32_t Level() const override { return level; }
    // A reference into the row, so copy it if it must outlive the row.
    [[nodiscard]] const std::vector<std::string>& RewardItems() const override { return rewardItems; }
    [[nodiscard]] const std::vector<std::string>& TaskUnlocks() const override { return taskUnlocks; }
    [[nodiscard]] int32_t RequiredExperience() const override { return experience; }

    static const Platform::Json::ClassContract<PlayerLevelConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
