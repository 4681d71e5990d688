#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tarnwick::Quillmoor::Config {
class IRegexValidationConfig;
}

namespace Tarnwick::Quillmoor::Teams {

// The "TeamsConfig" table of the game configuration, bound only when the table is there.
class ITeamsConfig {
public:
    using Rules = std::vector<std::shared_ptr<const Config::IRegexValidationConfig>>;

    virtual ~ITeamsConfig() = default;

    [[nodiscard]] virtual bool IsEnabled() const = 0;
    // The player level at which teams open.
    [[nodiscard]] virtual int32_t UnlockLevel() const = 0;
    [[nodiscard]] virtual int32_t TeamCreationGoldCost() const = 0;
    [[nodiscard]] virtual int32_t TeamNameEditGemCost() const = 0;
    [[nodiscard]] virtual int32_t TagsMaxAmount() const = 0;
    [[nodiscard]] virtual int32_t SearchTagsMaxAmount() const = 0;
    // The choices offered for a team's minimum level.
    [[nodiscard]] virtual const std::vector<int32_t>& LevelLimits() const = 0;
    // What a team name may not be: the first matching rule gives the message.
    [[nodiscard]] virtual const Rules& NameValidators() const = 0;
    // Server messages turned into messages for the player; empty when the table has none.
    [[nodiscard]] virtual const Rules& ServerErrorMapping() const = 0;
    // Energy per contributor of an energy wave.
    [[nodiscard]] virtual int32_t EnergyWaveSingleRewardAmount() const = 0;

protected:
    ITeamsConfig() = default;
    ITeamsConfig(const ITeamsConfig&) = default;
    ITeamsConfig& operator=(const ITeamsConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
