/*
 * Maps the popup settings to JSON through one contract, built on the first call and shared by
 * later ones, which ties "UnlockLevel" to its field.
 */
#include "Quillmoor/Gameplay/Survey/UI/SurveyPopupSettings.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey::UI {

const Platform::Json::ClassContract<SurveyPopupSettings>& SurveyPopupSettings::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<SurveyPopupSettings>().Field(
        "UnlockLevel", &SurveyPopupSettings::UnlockLevel);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::UI
