#include "Quillmoor/Utilities/LocalizeExtensions.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"

namespace Tarnwick::Quillmoor::Utilities {

void LocalizeExtensions::SetParameterValue(Platform::Localization::Localize& text, std::string parameterName,
                                           std::string parameterValue, bool localize) {
    auto& parameters =
        text.GetGameObject().GetOrAddComponent<Platform::Localization::LocalizationParamsManager>();
    parameters.SetParameterValue(std::move(parameterName), std::move(parameterValue), localize);
}

}  // namespace Tarnwick::Quillmoor::Utilities
