/*
 * Holds the teams settings in public fields that the JSON contract can fill, and hands them out
 * through read-only overrides of the configuration interface.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Config/IRegexValidationConfig.h"
#include "Quillmoor/Teams/ITeamsConfig.h"

namespace Tarnwick::Quillmoor::Teams {

// The first row of "TeamsConfig", taken as written: a key it lacks reads as 0, false or empty.
class TeamsConfig : public ITeamsConfig {
public:
    static constexpr std::string_view TableKey = "TeamsConfig";

    // Teams are off unless the table switches them on, so an empty row leaves the feature
    // disabled.
    bool isEnabled = false;
    int32_t unlockLevel = 0;
    int32_t teamCreationGoldCost = 0;
    int32_t teamNameEditGemCost = 0;
    int32_t tagsMaxAmount = 0;
    int32_t searchTagsMaxAmount = 0;
    // Need not be sorted: the code that offers these limits looks for the smallest one itself.
    std::vector<int32_t> levelLimits;
    Rules nameValidators;
    Rules serverErrorMapping;
    int32_t energyWaveSingleRewardAmount = 0;

    [[nodiscard]] bool IsEnabled() const override { return isEnabled; }
    [[nodiscard]] int32_t UnlockLevel() const override { return unlockLevel; }
    [[nodiscard]] int32_t TeamCreationGoldCost() const override { return teamCreationGoldCost; }
    [[nodiscard]] int32_t TeamNameEditGemCost() const override { return teamNameEditGemCost; }
    [[nodiscard]] int32_t TagsMaxAmount() const override { return tagsMaxAmount; }
    [[nodiscard]] int32_t SearchTagsMaxAmount() const override { return searchTagsMaxAmount; }
    // The list and rule getters return references into this object, so a caller must not keep them
    // longer than the configuration lives.
    [[nodiscard]] const std::vector<int32_t>& LevelLimits() const override { return levelLimits; }
    [[nodiscard]] const Rules& NameValidators() const override { return nameValidators; }
    [[nodiscard]] const Rules& ServerErrorMapping() const override { return serverErrorMapping; }
    [[nodiscard]] int32_t EnergyWaveSingleRewardAmount() const override {
        return energyWaveSingleRewardAmount;
    }

    // The names in the contract are the table's keys; renaming a field here leaves them unchanged.
    static const Platform::Json::ClassContract<TeamsConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams
