/*
 * Ties the save's two private fields to their JSON keys in one contract, built on the first call
 * and then shared. The keys are the stored format: renaming one orphans the value in existing
 * saves.
 */
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/NewTildaRenovatesTutorialSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates {

const Platform::Json::ClassContract<NewTildaRenovatesTutorialSave>&
NewTildaRenovatesTutorialSave::JsonContract() {
    using R = NewTildaRenovatesTutorialSave;
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("isStarted", &R::isStarted_)
                                     .Field("stepIndex", &R::stepIndex_)
                                     .Extension(&R::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates
