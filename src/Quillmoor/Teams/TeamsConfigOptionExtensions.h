#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Quillmoor/Teams/ITeamsConfig.h"

namespace Tarnwick::Quillmoor::Teams {

// The teams values that have a default when there is no "TeamsConfig" table; a present table's own value
// wins, whatever it is.
class TeamsConfigOptionExtensions {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<ITeamsConfig>>;

    static constexpr int32_t DefaultUnlockLevel = 12;
    static constexpr int32_t DefaultTeamsCreationGoldCost = 100;
    static constexpr int32_t DefaultTeamsNameEditGemCost = 50;
    static constexpr int32_t DefaultEnergyWaveSingleRewardAmount = 2;

    TeamsConfigOptionExtensions() = delete;

    // Without a configuration this is only for display: teams stay locked.
    [[nodiscard]] static int32_t GetUnlockLevel(const ConfigOption& teamsConfig) {
        return Read(teamsConfig, &ITeamsConfig::UnlockLevel, DefaultUnlockLevel);
    }
    // Coins that creating a team costs.
    [[nodiscard]] static int32_t GetTeamsCreationGoldCost(const ConfigOption& teamsConfig) {
        return Read(teamsConfig, &ITeamsConfig::TeamCreationGoldCost, DefaultTeamsCreationGoldCost);
    }
    // Gems that renaming the player's team costs.
    [[nodiscard]] static int32_t GetTeamsNameEditGemCost(const ConfigOption& teamsConfig) {
        return Read(teamsConfig, &ITeamsConfig::TeamNameEditGemCost, DefaultTeamsNameEditGemCost);
    }
    // Energy each contributor of an energy wave brings.
    [[nodiscard]] static int32_t GetEnergyWaveSingleRewardAmount(const ConfigOption& teamsConfig) {
        return Read(teamsConfig, &ITeamsConfig::EnergyWaveSingleRewardAmount,
                    DefaultEnergyWaveSingleRewardAmount);
    }

private:
    static int32_t Read(const ConfigOption& teamsConfig, int32_t (ITeamsConfig::*value)() const,
                        int32_t fallback) {
        const auto config = teamsConfig.GetOrElse(nullptr);
        return config ? ((*config).*value)() : fallback;
    }
};

}  // namespace Tarnwick::Quillmoor::Teams
