/*
 * Writes a team's member count and its limit into the parameters of a localised label, so that the
 * translation decides how the two are arranged.
 */
#include "Quillmoor/Teams/UI/TeamsMemberCountPresenter.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"

namespace Tarnwick::Quillmoor::Teams {

// Setup(7, 30) stores "7" and "30" under the two parameter names.
void TeamsMemberCountPresenter::Setup(int32_t count, int32_t maxCount) {
    if (!LocalizedCount) {
        return;
    }
    auto& object = LocalizedCount->GetGameObject();
    auto* parameters = object.GetComponent<Platform::Localization::LocalizationParamsManager>();
    // Adds the missing parameters, so a label that carries just a Localize works too.
    if (parameters == nullptr) {
        parameters = &object.AddComponent<Platform::Localization::LocalizationParamsManager>();
    }
    // Numbers, not terms.
    parameters->SetParameterValue(ParamMemberCount, std::to_string(count), false);
    parameters->SetParameterValue(ParamMaxMemberCount, std::to_string(maxCount), false);
}

}  // namespace Tarnwick::Quillmoor::Teams
