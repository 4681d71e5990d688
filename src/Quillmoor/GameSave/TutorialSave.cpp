/*
 * Supplies the interface's view of the newer tutorial's record and the JSON contract for the whole
 * tutorial save.
 */
#include "Quillmoor/GameSave/TutorialSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

Tarnwick::Common::Option<
    std::shared_ptr<const Tutorials::NewTildaRenovates::IReadOnlyNewTildaRenovatesTutorialSave>>
TutorialSave::TutorialSaveV2() const {
    // Converts the stored pointer to one whose target is const and shares its ownership, so no
    // copy is made and edits made through NewTildaRenovatesTutorialSave are visible in it.
    return std::shared_ptr<const Tutorials::NewTildaRenovates::IReadOnlyNewTildaRenovatesTutorialSave>(
        newTildaRenovatesTutorialSave_);
}

const Platform::Json::ClassContract<TutorialSave>& TutorialSave::JsonContract() {
    using S = TutorialSave;
    // The nested record has a single entry of its own, as its type brings its own members.
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .Field("IsCompleted", &S::isCompleted_)
            .Field("TutorialStep", &S::tutorialStep_)
            .Field("LowLevelCollectionTutorialPromptCount", &S::lowLevelCollectionTutorialPromptCount_)
            .Field("NewTildaRenovatesTutorialSave", &S::newTildaRenovatesTutorialSave_)
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
