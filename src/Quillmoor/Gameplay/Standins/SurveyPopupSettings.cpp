/*
 * Supplies the JSON contract of SurveyPopupSettings: it names no fields, and its single static
 * instance is built on first use.
 */
#include "Quillmoor/Gameplay/Standins/SurveyPopupSettings.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<SurveyPopupSettings>& SurveyPopupSettings::JsonContract() {
    static const Platform::Json::ClassContract<SurveyPopupSettings> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
