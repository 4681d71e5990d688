#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {

// A gem reward earned by completing the survey. The save finds it by the very object, not by its values.
class SurveyRewardModel {
public:
    SurveyRewardModel() = default;
    SurveyRewardModel(std::string identifier, int32_t gems) : Identifier(std::move(identifier)), Gems(gems) {}

    std::string Identifier;
    int32_t Gems = 0;

    static const Platform::Json::ClassContract<SurveyRewardModel>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
