/*
 * Maps the two limits of the collection prompt to their JSON names.
 */
#include "Quillmoor/Gameplay/Settings/PromptTutorialSettings.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay {

const Platform::Json::ClassContract<PromptTutorialSettings>& PromptTutorialSettings::JsonContract() {
    using C = PromptTutorialSettings;
    // Built on the first call only; later calls return the same object, so the reference may be
    // kept.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("MaxPromptTimes", &C::MaxPromptTimes)
                                     .Field("MaxPlayerLevelToPromptAt", &C::MaxPlayerLevelToPromptAt);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay
