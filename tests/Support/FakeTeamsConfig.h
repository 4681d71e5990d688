#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Quillmoor/Config/ConfigParameter.h"
#include "Quillmoor/Config/LocalizedWithParamsConfigAttribute.h"
#include "Quillmoor/Config/RegexValidationConfig.h"
#include "Quillmoor/Teams/TeamsConfig.h"

namespace Tarnwick::Quillmoor::Testing {

// A teams table a test fills in: teams on from level 15, the shipped costs and tag limits, no rules.
class FakeTeamsConfig final : public Teams::TeamsConfig {
public:
    FakeTeamsConfig() {
        isEnabled = true;
        unlockLevel = 15;
        teamCreationGoldCost = 100;
        teamNameEditGemCost = 50;
        tagsMaxAmount = 3;
        searchTagsMaxAmount = 1;
        levelLimits = {12, 15, 20, 25, 30};
        energyWaveSingleRewardAmount = 2;
    }

    // A rule: text matching `regex` is answered with `term` and its parameters.
    static std::shared_ptr<const Config::IRegexValidationConfig> Rule(
        std::string regex, std::string term, std::vector<Config::ConfigParameter> parameters = {}) {
        auto error = std::make_shared<Config::LocalizedWithParamsConfigAttribute>();
        error->SetIdentifier(std::move(term));
        error->SetParameters(std::move(parameters));
        return std::make_shared<const Config::RegexValidationConfig>(std::move(regex), std::move(error));
    }
};

}  // namespace Tarnwick::Quillmoor::Testing
