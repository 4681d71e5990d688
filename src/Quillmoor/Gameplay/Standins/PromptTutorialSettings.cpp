/*
 * Supplies the JSON contract of PromptTutorialSettings: no fields are registered, and callers
 * share one instance that lives until exit.
 */
#include "Quillmoor/Gameplay/Standins/PromptTutorialSettings.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<PromptTutorialSettings>& PromptTutorialSettings::JsonContract() {
    static const Platform::Json::ClassContract<PromptTutorialSettings> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
